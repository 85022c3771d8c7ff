/*
 * Turns a tape's text into plain text or CSV and answers what its last total and line count are.
 * For CSV, each line is parsed into a row, and the row's fields are then quoted and joined; plain
 * text skips the parsing and only changes the line ends. Rows, total and count share one way of
 * splitting lines, so they agree on what a line is. No state is kept between calls.
 */
#include "archive/tape_export.h"

#include "engine/tape_line.h"

#include <QLocale>
#include <QStringList>

namespace vq {

namespace {

QStringList linesOf(const QString& tape) {
    QStringList lines = tape.split(QLatin1String("\r\n"));
    // Splitting "a\r\n" gives "a" and an empty string, and an empty tape gives one empty string,
    // so this makes them one line and none. Only one is removed: a blank line before the last line
    // end still counts.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// The value with as many decimals as it is shown with, "." as decimal point
// and no grouping; empty when the text is no number (a duration, a note).
QString plainNumber(const QString& shown, const LocaleText& locale) {
    const auto value = locale.value(shown);
    if (!value) return {};
    // Must come before the decimals are counted: in "1,5E+20" the five characters after the comma
    // would pass for decimals.
    if (shown.contains(QLatin1Char('E'))) return QLocale::c().toString(*value, 'g', 15);
    const qsizetype point = shown.lastIndexOf(locale.decimalSeparator());
    // With "," as separator, "1.234,50" has 8 characters and its point at 5, so 8 - 5 - 1 = 2
    // decimals and the result is "1234.50".
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    return QLocale::c().toString(*value, 'f', decimals);
}

TapeRow rowOf(const QString& text, const LocaleText& locale) {
    using tapeline::LineKind;
    const tapeline::Line line = tapeline::parseLine(text);
    TapeRow row;
    switch (line.kind) {
    case LineKind::Entry:
    case LineKind::Total:
    case LineKind::Void:
        row.kind = line.kind == LineKind::Entry   ? QStringLiteral("entry")
                   : line.kind == LineKind::Total ? QStringLiteral("total")
                                                  : QStringLiteral("void");
        row.mark = line.marker;
        row.shown = line.value;
        row.plain = plainNumber(line.value, locale);
        break;
    case LineKind::Count:
        row.kind = QStringLiteral("counter");
        row.counter = line.value;
        break;
    case LineKind::Separator: row.kind = QStringLiteral("separator"); break;
    case LineKind::Header:
        row.kind = QStringLiteral("header");
        row.shown = text.trimmed().chopped(9).trimmed();  // the date, without its nine "="
        break;
    case LineKind::Note:
        row.kind = QStringLiteral("note");
        row.shown = text.trimmed();
        break;
    }
    return row;
}

// A value such as "20,00" holds a comma and would split into two columns unquoted. Quotes inside a
// quoted field are doubled.
QString csvField(const QString& text) {
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quote) return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

std::vector<TapeRow> tapeRows(const QString& tape, const LocaleText& locale) {
    std::vector<TapeRow> rows;
    for (const QString& line : linesOf(tape)) rows.push_back(rowOf(line, locale));
    return rows;
}

QByteArray tapeAsText(const QString& tape) {
    QString text = tape;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    return text.toUtf8();
}

QByteArray tapeAsCsv(const QString& tape, const LocaleText& locale) {
    QString csv;
    csv.reserve(tape.size() * 2);
    for (const TapeRow& r : tapeRows(tape, locale)) {
        // The plain value needs no quoting, as the C locale writes it without commas.
        csv += csvField(r.kind) + QLatin1Char(',') + csvField(r.mark) + QLatin1Char(',') + r.plain + QLatin1Char(',') +
               csvField(r.shown) + QLatin1Char(',') + csvField(r.counter) + QLatin1String("\r\n");
    }
    return csv.toUtf8();
}

QString lastTotal(const QString& tape) {
    const QStringList lines = linesOf(tape);
    // Searches from the end, so the first total met is the last one on the tape.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (tapeline::kindOf(*it) == tapeline::LineKind::Total) return tapeline::parseLine(*it).value;
    return {};
}

qsizetype lineCount(const QString& tape) { return linesOf(tape).size(); }

}  // namespace vq
