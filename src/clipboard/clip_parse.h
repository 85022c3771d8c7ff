#pragma once
// A copied text turned into what the clipboard watcher feeds into the key
// engine. Feeding never changes the copied text, so the whole reading is done
// here up front, without the form; the tick then acts on the result in order:
//
//   const ClipParse r = parseClipText(T, ClipVisto, locale());
//   ClipSaida = r.ClipSaida;                  // read by the total only
//   for (const ClipLine& line : r.lines) {
//       if (line.feed) { entry := fitVisor(line.formatted); feed "+" or Enter; }
//       ClipVisto = line.value;
//   }
//   if (r.invalidLine) { show invalidSelectionMessage(language); clear; end the tick; }
//   ClipVisto = r.ClipVisto;                  // includes the empty-ClipVisto fallback
//   if (r.total) feed "=";
//
// The second-instance and tape-editing skips are the form's, before calling.

#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"

#include <QString>

#include <optional>
#include <vector>

namespace vq {

enum class ClipSkip {
    None,         // read: see lines
    Empty,        // no text
    Parenthesis,  // begins with "(": our own amount in words
    Seen,         // equals ClipVisto: our own total or copied display
    SameNumber,   // one number equal, once formatted, to ClipVisto ("15" then "15\r\n")
    TooLong,      // more than 32767 characters once prepared: lines are counted in 16 bits
};

// One line (lines end at each carriage return) whose trailing number-like run
// is not empty. Lines whose run is empty give nothing and are not listed.
struct ClipLine {
    int line = 0;          // 0-based index of the line in the copied text
    QString value;         // the current value after this line; ClipVisto becomes this
    bool feed = false;     // the line gave a value that is a non-zero number
    QString formatted;     // when feed: the value formatted "#,##0.00####", not yet
                           // fitted to the entry's 18 characters
    bool product = false;  // the value is the product of two columns
};

struct ClipParse {
    ClipSkip skip = ClipSkip::None;
    std::vector<ClipLine> lines;  // in order; only those before invalidLine when it is set
    // The line where a two-column row has no readable second column (empty,
    // not a number, a third column, or beyond the currency range). The tick
    // stops there after feeding the earlier lines: no total, ClipVisto left as
    // the earlier lines set it.
    std::optional<int> invalidLine;
    QString ClipSaida;  // the products, each followed by CR LF
    // ClipVisto at the end of the stage: the last line's value, or the input
    // ClipVisto when no line had a run; then the copied text itself when that
    // is empty (feeding "+" or Enter never changes the clipboard). When
    // invalidLine is set: as the earlier lines left it.
    QString ClipVisto;
    bool total = false;  // feed "=" after the lines
};

// T is the clipboard's text (empty when there is none), ClipVisto the text
// last seen, produced or taken.
ClipParse parseClipText(const QString& T, const QString& ClipVisto, const LocaleText& locale);

// The invalid-selection box: exclamation icon, OK, the application title.
QString invalidSelectionMessage(Language language);

}  // namespace vq
