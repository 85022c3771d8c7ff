#include "engine/tape_line.h"

#include "platform/locale/locale_text.h"

namespace vq::tapeline {

namespace {

const QString kHeaderEnd = QStringLiteral(" =========");
constexpr int kCountTail = 17;

bool isBlank(QChar ch) { return ch == u' ' || ch == u'\t'; }
bool isLineEnd(QChar ch) { return ch == u'\r' || ch == u'\n'; }

QString blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); }

LineKind markerKind(QChar m) {
    switch (m.unicode()) {
    case u'+':
    case u'-':
    case u'*':
    case kDivide:
    case u'%':
    case u'=': return LineKind::Entry;
    case kTotalMark:
    case kCutTotalMark: return LineKind::Total;
    case kVoidMark: return LineKind::Void;
    default: return LineKind::Note;
    }
}

// The kinds recognised by their whole shape; Note when the shape is none of them.
LineKind shapeKind(QStringView s) {
    if (s == kSeparator || s == QStringView(kSeparator).mid(1)) return LineKind::Separator;
    const qsizetype n = s.size();
    if (n == kWidth && s[0] == u' ' && s.endsWith(kHeaderEnd)) {
        bool word = true;
        for (qsizetype i = 1; i < n - kHeaderEnd.size(); ++i) word = word && !isBlank(s[i]);
        if (word) return LineKind::Header;
    }
    if (n >= 1 + 3 + kCountTail && s[0] == u' ') {
        qsizetype i = 1;
        while (i < n && s[i].isDigit()) ++i;
        bool tail = i - 1 >= 3 && n - i == kCountTail;
        for (qsizetype j = i; tail && j < n; ++j) tail = s[j] == u' ';
        if (tail) return LineKind::Count;
    }
    // A value line: a word, a blank and a marker in the last column.
    if (n >= 3 && s[n - 2] == u' ' && !isBlank(s[n - 3])) return markerKind(s[n - 1]);
    return LineKind::Note;
}

// The run of non-blank characters that ends just before `end`.
QStringView wordBefore(QStringView s, qsizetype end) {
    qsizetype start = end;
    while (start > 0 && !isBlank(s[start - 1])) --start;
    return s.mid(start, end - start);
}

}  // namespace

std::optional<double> Line::number(const LocaleText& locale) const { return locale.value(value); }

QString valueLine(const QString& text, QChar marker) {
    // Built in place, with room for the line end the caller appends: the key
    // engine writes one of these on every operator key.
    const qsizetype pad = std::max<qsizetype>(0, kValueWidth - text.size());
    QString line;
    line.reserve(pad + text.size() + 4);
    line.resize(pad, u' ');
    line.append(text).append(u' ').append(marker);
    return line;
}

QString entryLine(const QString& valueText, QChar symbol) { return valueLine(valueText, symbol); }

QString countLine(const QString& counter) { return u' ' + counter + blanks(kCountTail); }

QString totalLine(const QString& total) {
    return valueLine(total.left(kValueWidth - 1), total.size() < kValueWidth ? kTotalMark : kCutTotalMark);
}

QString voidLine(const QString& valueText) { return valueLine(valueText, kVoidMark); }

QString headerLine(const QString& dateText) { return u' ' + dateText + kHeaderEnd; }

QString noteLine(const QString& text) { return blanks(kWidth - 1 - text.size()) + text + u' '; }

QString joined(const QStringList& lines, const QString& lineEnd) {
    QString out;
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + lineEnd.size();
    out.reserve(size);
    for (const QString& line : lines) out += line + lineEnd;
    return out;
}

LineKind kindOf(QStringView line) { return shapeKind(line); }

Line parseLine(QStringView s) {
    Line line;
    line.kind = shapeKind(s);
    const qsizetype n = s.size();
    switch (line.kind) {
    case LineKind::Entry:
    case LineKind::Total:
    case LineKind::Void:
        line.marker = s[n - 1];
        line.value = wordBefore(s, n - 2).toString();
        break;
    case LineKind::Count: line.value = s.mid(1, n - 1 - kCountTail).toString(); break;
    case LineKind::Note: {
        qsizetype end = n;
        while (end > 0 && isBlank(s[end - 1])) --end;
        line.value = wordBefore(s, end).toString();
        break;
    }
    case LineKind::Separator:
    case LineKind::Header: break;
    }
    return line;
}

QStringView lastLine(const QString& tape, const QString& lineEnd) {
    QStringView t(tape);
    if (!lineEnd.isEmpty() && t.endsWith(lineEnd)) t.chop(lineEnd.size());
    const qsizetype before = lineEnd.isEmpty() ? -1 : t.lastIndexOf(lineEnd);
    return before < 0 ? t : t.mid(before + lineEnd.size());
}

LineAt lineAt(const QString& tape, qsizetype at) {
    const qsizetype n = tape.size();
    at = std::clamp<qsizetype>(at, 0, n);
    qsizetype start = at;
    while (start > 0 && !isLineEnd(tape[start - 1])) --start;
    qsizetype end = at;
    while (end < n && !isLineEnd(tape[end])) ++end;
    return {QStringView(tape).mid(start, end - start), start};
}

}  // namespace vq::tapeline
