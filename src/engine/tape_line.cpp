/*
 * Builds the fixed-column lines of the tape and recognises them again by shape alone, since the
 * text carries no other record of what a line is. The writers pad a text and append a marker, and
 * shapeKind tests those same columns for both kindOf and parseLine. For numbers written under
 * another regional format, shownSeparators examines one value, tapeSeparators tallies such
 * findings over a whole tape, and readValue combines both to get a number. No function keeps state
 * between calls. The views that lastLine and lineAt return point into the caller's string, which
 * must outlive them.
 */
#include "engine/tape_line.h"

#include "platform/locale/locale_text.h"

namespace vq::tapeline {

namespace {

// Ten characters, so a header fills the 21 columns shapeKind asks for when its date has ten: 1 +
// 10 + 10.
const QString kHeaderEnd = QStringLiteral(" =========");
constexpr int kCountTail = 17;

bool isBlank(QChar ch) { return ch == u' ' || ch == u'\t'; }
bool isLineEnd(QChar ch) { return ch == u'\r' || ch == u'\n'; }

QString blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); }

// The last column alone decides here. shapeKind has already found a blank and a word before it,
// but has tested neither the line's width nor whether that word is a number.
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
        // The date has to be one unbroken word; a blank inside it rules the header out.
        for (qsizetype i = 1; i < n - kHeaderEnd.size(); ++i) word = word && !isBlank(s[i]);
        if (word) return LineKind::Header;
    }
    // The length is a minimum, not an exact width: " 012" and 17 blanks make 21, while a
    // four-digit counter makes 22 and must still be recognised.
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
    // For value lines `end` is the size less 2, which skips the blank and the marker: "12,50 +"
    // has 7 characters, and end 5 yields "12,50".
    qsizetype start = end;
    while (start > 0 && !isBlank(s[start - 1])) --start;
    return s.mid(start, end - start);
}

// The two escapes are the no-break and the narrow no-break blank, which some regional formats
// group thousands with.
bool isSeparator(QChar ch) {
    return ch == u'.' || ch == u',' || ch == u'\'' || ch == u' ' || ch == u'\u00A0' || ch == u'\u202F';
}

QChar otherDecimal(QChar decimal) { return decimal == u',' ? QChar(u'.') : QChar(u','); }

// The mantissa of a value: without blanks, sign and exponent.
QStringView mantissa(QStringView value) {
    value = value.trimmed();
    if (!value.isEmpty() && (value[0] == u'-' || value[0] == u'+' || value[0] == u'\u2212')) value = value.mid(1);
    // The exponent goes so that its digits are not counted after the last separator: "1,5E+10"
    // leaves "1,5", one digit.
    const qsizetype e = value.indexOf(u'E', 0, Qt::CaseInsensitive);
    return e < 0 ? value : value.left(e);
}

// A day and month in the header's order; nothing when both are 12 or less.
std::optional<bool> headerDayFirst(QStringView header) {
    int numbers[2] = {0, 0};
    int count = 0;
    bool inNumber = false;
    for (QChar c : header) {
        if (c.isDigit()) {
            // `count` also picks the array slot, so a third number must end the scan before it is
            // stored. 25/03 gives true, 03/25 false, and 05/03 nothing.
            if (!inNumber && ++count > 2) break;
            inNumber = true;
            if (count <= 2) numbers[count - 1] = numbers[count - 1] * 10 + c.digitValue();
        } else {
            inNumber = false;
        }
    }
    if (count < 2 || numbers[0] > 31) return std::nullopt;  // a year first tells nothing
    if (numbers[0] > 12) return true;
    if (numbers[1] > 12) return false;
    return std::nullopt;
}

}  // namespace

Separators shownSeparators(QStringView value) {
    const QStringView m = mantissa(value);
    Separators s;
    qsizetype last = -1;
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (!isSeparator(m[i])) continue;
        // On reaching a new separator the previous one becomes the grouping candidate, so after
        // the loop `group` holds the last but one and `last` the final one.
        if (last >= 0) s.group = m[last];
        last = i;
    }
    if (last < 0) return s;
    const QChar sep = m[last];
    // "1.234,56" has two different separators, so the comma is decimal. "1.234.567" repeats the
    // point, which stays grouping. "12,5" has one separator and one digit after it, so it is
    // decimal; "1.234" remains undecided.
    if (!s.group.isNull())
        (sep == s.group ? s.group : s.decimal) = sep;
    else if (m.size() - last - 1 != 3)
        s.decimal = sep;
    return s;
}

Separators tapeSeparators(const QString& tape, const LocaleText& current) {
    const Separators now{current.decimalSeparator(), current.groupSeparator()};
    int commaDecimal = 0, pointDecimal = 0;
    QChar group;
    std::optional<bool> dayFirst;
    qsizetype start = 0;
    while (start < tape.size()) {
        qsizetype end = start;
        while (end < tape.size() && !isLineEnd(tape[end])) ++end;
        const QStringView s = QStringView(tape).mid(start, end - start);
        // Steps over one character only. A two-character line end therefore yields an empty line
        // in between, which is a Note and is skipped.
        start = end + 1;
        const LineKind kind = shapeKind(s);
        if (kind == LineKind::Header) {
            // An ambiguous header leaves this empty, so a later one can still settle the order.
            if (!dayFirst) dayFirst = headerDayFirst(s);
            continue;
        }
        if (kind != LineKind::Entry && kind != LineKind::Total && kind != LineKind::Void) continue;
        const Separators shown = shownSeparators(wordBefore(s, s.size() - 2));
        if (shown.decimal == u',') ++commaDecimal;
        if (shown.decimal == u'.') ++pointDecimal;
        if (group.isNull()) group = shown.group;
    }
    // Evidence is taken from strongest to weakest. On a tie of decimals, a grouping point under a
    // current decimal point means the tape's decimal is the comma.
    Separators out;
    if (commaDecimal != pointDecimal)
        out.decimal = commaDecimal > pointDecimal ? QChar(u',') : QChar(u'.');
    else if (!group.isNull())
        out.decimal = group == now.decimal ? otherDecimal(group) : now.decimal;
    else if (dayFirst && *dayFirst != current.dayBeforeMonth())
        out.decimal = otherDecimal(now.decimal);
    else
        return now;
    // The group must differ from the decimal just chosen. With a comma decimal, no group seen and
    // a current group of comma, the result is a point.
    out.group = !group.isNull() && group != out.decimal ? group
                : now.group != out.decimal              ? now.group
                                                        : otherDecimal(out.decimal);
    return out;
}

std::optional<double> readValue(QStringView value, const Separators& tape, int* decimals) {
    const Separators shown = shownSeparators(value);
    Separators s = tape;
    if (!shown.decimal.isNull()) s.decimal = shown.decimal;
    if (!shown.group.isNull()) {
        s.group = shown.group;
        if (shown.decimal.isNull() && s.decimal == s.group) s.decimal = otherDecimal(s.group);
    }
    // The loop below tries the group first, so an equal group would swallow the decimal separator.
    if (s.group == s.decimal) s.group = QChar();
    value = value.trimmed();
    QByteArray c;
    c.reserve(value.size());
    qsizetype i = 0;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'\u2212')) {
        c += '-';
        ++i;
    } else if (i < value.size() && value[i] == u'+') {
        ++i;
    }
    // `after` is -1 until the decimal separator is met, then counts the digits behind it.
    int digits = 0, after = -1;
    for (; i < value.size(); ++i) {
        const QChar ch = value[i];
        if (ch >= u'0' && ch <= u'9') {
            c += char(ch.unicode());
            ++digits;
            if (after >= 0) ++after;
        } else if (ch == s.group && after < 0 && digits > 0) {
            continue;
        } else if (ch == s.decimal && after < 0) {
            c += '.';
            after = 0;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < value.size() && (value[i] == u'E' || value[i] == u'e')) {
        c += 'E';
        ++i;
        if (i < value.size() && (value[i] == u'+' || value[i] == u'-')) c += char(value[i++].unicode());
        const qsizetype exponent = i;
        while (i < value.size() && value[i] >= u'0' && value[i] <= u'9') c += char(value[i++].unicode());
        if (i == exponent) return std::nullopt;
    }
    // Anything left over rejects the whole text: "01:30:00" stops at its first colon.
    if (i != value.size()) return std::nullopt;
    bool ok = false;
    // QByteArray's conversion ignores the regional format, which is why `c` was rebuilt with a
    // plain point and minus. `decimals` is written only after it succeeds.
    const double v = c.toDouble(&ok);
    if (!ok) return std::nullopt;
    if (decimals) *decimals = std::max(after, 0);
    return v;
}

QString convertSeparators(const QString& text, const Separators& from, const Separators& to) {
    if (from == to) return text;
    QString out = text;
    // One pass, because two successive replacements would merge the separators of "1.234,56"
    // instead of swapping them.
    for (QChar& ch : out) {
        if (ch == from.decimal)
            ch = to.decimal;
        else if (!from.group.isNull() && ch == from.group)
            ch = to.group;
    }
    return out;
}

std::optional<double> Line::number(const LocaleText& locale) const { return locale.value(value); }

QString valueLine(const QString& text, QChar marker) {
    // Built in place, with room for the line end the caller appends: the key
    // engine writes one of these on every operator key.
    const qsizetype pad = std::max<qsizetype>(0, kValueWidth - text.size());
    QString line;
    // The 4 extra characters are the blank, the marker and a two-character line end.
    line.reserve(pad + text.size() + 4);
    line.resize(pad, u' ');
    line.append(text).append(u' ').append(marker);
    return line;
}

QString entryLine(const QString& valueText, QChar symbol) { return valueLine(valueText, symbol); }

QString countLine(const QString& counter) { return u' ' + counter + blanks(kCountTail); }

// A total of 18 characters is written whole with T. One of 19 would fit the column but is already
// cut to 18 and marked E.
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
    // Drops one final line end only, so a tape ending in two of them has an empty last line.
    if (!lineEnd.isEmpty() && t.endsWith(lineEnd)) t.chop(lineEnd.size());
    const qsizetype before = lineEnd.isEmpty() ? -1 : t.lastIndexOf(lineEnd);
    return before < 0 ? t : t.mid(before + lineEnd.size());
}

LineAt lineAt(const QString& tape, qsizetype at) {
    const qsizetype n = tape.size();
    // A position on the first character of a line end belongs to the line it closes.
    at = std::clamp<qsizetype>(at, 0, n);
    qsizetype start = at;
    while (start > 0 && !isLineEnd(tape[start - 1])) --start;
    qsizetype end = at;
    while (end < n && !isLineEnd(tape[end])) ++end;
    return {QStringView(tape).mid(start, end - start), start};
}

}  // namespace vq::tapeline
