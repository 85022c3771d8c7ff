#include "archive/tape_export.h"

#include <QLocale>
#include <QStringList>

namespace vq {

namespace {

const QString kSeparator = QStringLiteral(" ====================");

QStringList linesOf(const QString& tape) {
    QStringList lines = tape.split(QLatin1String("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

bool allDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The value with as many decimals as it is shown with, "." as decimal point
// and no grouping; empty when the text is no number (a duration, a note).
QString plainNumber(const QString& shown, const LocaleText& locale) {
    const auto value = locale.value(shown);
    if (!value) return {};
    if (shown.contains(QLatin1Char('E'))) return QLocale::c().toString(*value, 'g', 15);
    const qsizetype point = shown.lastIndexOf(locale.decimalSeparator());
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    return QLocale::c().toString(*value, 'f', decimals);
}

TapeRow rowOf(const QString& line, const LocaleText& locale) {
    TapeRow row;
    if (line == kSeparator) {
        row.kind = QStringLiteral("separator");
        return row;
    }
    const QString trimmed = line.trimmed();
    if (line.startsWith(QLatin1Char(' ')) && line.endsWith(QLatin1String(" =========")) &&
        !trimmed.left(trimmed.size() - 9).trimmed().contains(QLatin1Char(' '))) {
        row.kind = QStringLiteral("header");
        row.shown = trimmed.left(trimmed.size() - 9).trimmed();
        return row;
    }
    if (line.startsWith(QLatin1Char(' ')) && allDigits(trimmed) && line.size() > trimmed.size() + 1) {
        row.kind = QStringLiteral("counter");
        row.counter = trimmed;
        return row;
    }
    static const QString marks = QStringLiteral("+-*\u00F7%=TES");
    if (line.size() >= 3 && line[line.size() - 2] == u' ' && marks.contains(line.back())) {
        const QString value = line.left(line.size() - 2).trimmed();
        if (!value.isEmpty() && !value.contains(QLatin1Char(' '))) {
            const QChar mark = line.back();
            row.kind = mark == u'T' || mark == u'E' ? QStringLiteral("total")
                       : mark == u'S'               ? QStringLiteral("subtotal")
                                                    : QStringLiteral("entry");
            row.mark = mark;
            row.shown = value;
            row.plain = plainNumber(value, locale);
            return row;
        }
    }
    row.kind = QStringLiteral("note");
    row.shown = trimmed;
    return row;
}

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
        csv += csvField(r.kind) + QLatin1Char(',') + csvField(r.mark) + QLatin1Char(',') + r.plain + QLatin1Char(',') +
               csvField(r.shown) + QLatin1Char(',') + csvField(r.counter) + QLatin1String("\r\n");
    }
    return csv.toUtf8();
}

QString lastTotal(const QString& tape) {
    const QStringList lines = linesOf(tape);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString& line = *it;
        if (line.size() >= 3 && line[line.size() - 2] == u' ' && (line.back() == u'T' || line.back() == u'E')) {
            const QString value = line.left(line.size() - 2).trimmed();
            if (!value.isEmpty() && !value.contains(QLatin1Char(' '))) return value;
        }
    }
    return {};
}

qsizetype lineCount(const QString& tape) { return linesOf(tape).size(); }

}  // namespace vq
