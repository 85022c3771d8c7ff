#pragma once
// The tape as a file of its own: plain text as it is shown, and CSV rows a
// spreadsheet opens into columns, each line read by the tape-line codec.
// Pure functions; the PDF is the Qt layer's.

#include "platform/locale/locale_text.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vq {

// One line of the tape, by what it is.
struct TapeRow {
    QString kind;     // entry, total, void, counter, note, header, separator
    QString mark;     // the operator or marker: "+", "÷", "T", "E" ...; empty for the others
    QString plain;    // the value as a plain number, "." as decimal point; empty when it has none
    QString shown;    // the value as shown on the tape (a note's or header's text)
    QString counter;  // the item count of a count line
    bool operator==(const TapeRow&) const = default;
};

// Every line of the tape text (CR LF ended), read with the locale it was written in.
std::vector<TapeRow> tapeRows(const QString& tape, const LocaleText& locale);

// The lines as shown, UTF-8, each ended by LF.
QByteArray tapeAsText(const QString& tape);
// One row a line: kind, mark, plain value, value as shown, counter; fields
// with a comma, a quote or a blank at an end quoted; UTF-8, CR LF rows.
QByteArray tapeAsCsv(const QString& tape, const LocaleText& locale);

// The last total of a tape as shown ("20,00"); empty when it has none.
QString lastTotal(const QString& tape);
// The tape's lines, without the empty one after its last line end.
qsizetype lineCount(const QString& tape);

}  // namespace vq
