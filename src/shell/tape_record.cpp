/*
 * Turns a TapeRecord into the bytes of the tape file and back. encode converts each field to
 * Windows-1252, doubles the quotes inside it and wraps it in its own; decode scans from quote to
 * quote, undoes the doubling and converts the collected bytes to text. Fields are told apart by
 * position alone, so the field arrays in both methods must keep the same order.
 */
#include "shell/tape_record.h"

#include <array>

namespace vq {

namespace {

// 0x80..0x9F; the undefined bytes map to the control character of their number.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char fromUnicode(char16_t c) {
    // In these two ranges the byte is the code point's own number; the rest is looked up, so
    // U+20AC, first in the table, gives 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    // U+0080..U+009F come here too: only the five undefined bytes' own
    // controls are in the table.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return char(0x80 + i);
    return '?';
}

constexpr int kFieldCount = 7;
constexpr char kQuote = '"';

}  // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char16_t(u));
    }
    return text;
}

QByteArray toWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        *out++ = fromUnicode(c.unicode());
    }
    return bytes;
}

QByteArray TapeRecord::encode() const {
    const QString* fields[kFieldCount] = {&date, &tape, &runningTotal, &pendingOperator, &entry, &display, &counter};
    QByteArray out;
    // Two quotes and a comma for each field, plus CR LF: 2 + 3 * 7 = 23, one more than needed as
    // the first field has no comma. Doubled quotes are not counted; the array grows for them.
    qsizetype size = 2 + 3 * kFieldCount;
    for (const QString* f : fields) size += f->size();
    out.reserve(size);
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) out.append(',');
        out.append(kQuote);
        QByteArray bytes = toWindows1252(*fields[i]);
        if (bytes.contains(kQuote)) bytes.replace("\"", "\"\"");
        out.append(bytes);
        out.append(kQuote);
    }
    out.append("\r\n");
    return out;
}

TapeRecord TapeRecord::decode(QByteArrayView bytes) {
    TapeRecord r;
    QString* fields[kFieldCount] = {&r.date,  &r.tape,    &r.runningTotal, &r.pendingOperator,
                                    &r.entry, &r.display, &r.counter};
    qsizetype pos = 0;
    for (QString* field : fields) {
        const qsizetype open = bytes.indexOf(kQuote, pos);
        // No opening quote is left: this field and those after it stay empty.
        if (open < 0) break;
        QByteArray text;
        pos = open + 1;
        for (;;) {
            const qsizetype close = bytes.indexOf(kQuote, pos);
            if (close < 0) {
                text.append(bytes.sliced(pos));
                pos = bytes.size();
                break;
            }
            text.append(bytes.sliced(pos, close - pos));
            // In "a""b" the quote after a has another behind it, so one quote is kept and the scan
            // resumes at b; resuming at the second quote would end the field there.
            if (close + 1 < bytes.size() && bytes[close + 1] == kQuote) {
                text.append(kQuote);
                pos = close + 2;
            } else {
                pos = close + 1;
                break;
            }
        }
        *field = fromWindows1252(text);
    }
    return r;
}

}  // namespace vq
