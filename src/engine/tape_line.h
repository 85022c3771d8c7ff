#pragma once
// The tape's lines as data. Every line the program writes is 21 characters
// in fixed columns, as an adding machine prints them: a value right-aligned
// in 19 characters, a blank and a one-character operator or marker. Writing
// a line and reading one back are pure; the tape itself stays text, each
// line ended by the process's line end.
//
// It lives beside the engine, not among the tape tools: the key engine and
// the tape arithmetic write these lines, and every area that reads or posts
// lines (the tape tools, the dialogs, the archive) already builds on the
// engine.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vq {

class LocaleText;

namespace tapeline {

constexpr int kWidth = 21;       // a line, without its line end
constexpr int kValueWidth = 19;  // the value column

// Ends every total and every posted block; a cleared tape starts with a header.
inline const QString kSeparator = QStringLiteral(" ====================");

// The operator symbols of entry lines ("÷" is how "/" is written) and the markers.
constexpr char16_t kDivide = u'\u00F7';
constexpr char16_t kTotalMark = u'T';
constexpr char16_t kCutTotalMark = u'E';  // a total too wide, written cut to 18 characters
constexpr char16_t kVoidMark = u'V';

enum class LineKind {
    Entry,      // a value and its operator: + - * ÷ % =
    Count,      // the item counter opening a total block
    Total,      // a total, marked T, or E when its text was cut
    Void,       // a voided entry: its value, marked V
    Separator,  // closes a total or a posted block
    Header,     // the dated first line of a cleared tape
    Note,       // anything else: words typed on the tape, the dialogs' labels
};

struct Line {
    LineKind kind = LineKind::Note;
    // The operator or marker in the last column; null for the kinds without one.
    QChar marker;
    // The value column's text: the number of an entry, total or void line, the
    // counter's digits of a count line, a note's last word.
    QString value;

    bool cutTotal() const { return kind == LineKind::Total && marker == QChar(kCutTotalMark); }
    // The value read the locale's way; nothing when it is not a number.
    std::optional<double> number(const LocaleText& locale) const;
};

// Writing lines, each without its line end.
// The text right-aligned in the value column, a blank, the marker. A text
// longer than the column is written whole.
QString valueLine(const QString& text, QChar marker);
QString entryLine(const QString& valueText, QChar symbol);
// A blank, the counter, 17 blanks (longer past 999 items).
QString countLine(const QString& counter);
// The total's first 18 characters, marked T, or E when the text was longer.
QString totalLine(const QString& total);
QString voidLine(const QString& valueText);
// A blank, the date as the locale writes it, a blank and nine "=".
QString headerLine(const QString& dateText);
// Text right-aligned to the 20th column and a blank, as the reports write labels.
QString noteLine(const QString& text);
// The lines as the tape holds them, each followed by lineEnd.
QString joined(const QStringList& lines, const QString& lineEnd);

// Reading a line (without its line end) back.
Line parseLine(QStringView line);
LineKind kindOf(QStringView line);
// The last line of a tape: the text after the line end before the final
// one, or the unended text after the final line end. Empty for an empty tape.
QStringView lastLine(const QString& tape, const QString& lineEnd);
// The whole line around position `at`, without its line end, and where it starts.
struct LineAt {
    QStringView text;
    qsizetype start = 0;
};
LineAt lineAt(const QString& tape, qsizetype at);

// The separators a tape's numbers were written with. A kept tape, or the
// lines of a day before its regional format changed, keeps the ones of the
// format it was written in, whatever the format is now.
struct Separators {
    QChar decimal;
    QChar group;
    bool operator==(const Separators&) const = default;
};
// What one value shows by itself: a separator followed to the value's end
// by other than three digits is its decimal one, a separator with another
// after it a grouping one; a last separator of three digits that no other
// tells apart shows neither. A null member is one the value does not show.
Separators shownSeparators(QStringView value);
// The separators of a tape: those its values show most; when none shows
// one, the other format's when its dated header's order of day and month
// is not `current`'s (a day above 12 tells it), else `current`'s.
Separators tapeSeparators(const QString& tape, const LocaleText& current);
// A value read with the separators it shows, the others from `tape`'s;
// `decimals` gets how many digits follow its decimal separator. Nothing when
// it is no number (a duration, a word).
std::optional<double> readValue(QStringView value, const Separators& tape, int* decimals = nullptr);
// The text with the separators `from` written as `to`, both at once.
QString convertSeparators(const QString& text, const Separators& from, const Separators& to);

}  // namespace tapeline
}  // namespace vq
