#include "shell/tape_file.h"

#include <QStringDecoder>

namespace vq {

namespace {

constexpr int kFieldCount = 7;

bool isRecordEnd(QByteArrayView bytes, qsizetype pos) {
    const QByteArrayView rest = bytes.sliced(pos);
    return rest.isEmpty() || rest == "\r\n" || rest == "\n";
}

bool isCounter(const QString& text) {
    if (text.size() < 3) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool isOperator(const QString& text) {
    return text == QLatin1String("+") || text == QLatin1String("-") || text == QLatin1String("*") ||
           text == QLatin1String("/") || text == QLatin1String("%");
}

// A file saved as UTF-8 by hand or by another tool: every character it holds
// that Windows-1252 can hold is taken as meant. A genuine file is almost
// never valid UTF-8 once it holds a byte above 127 ("÷" then CR is not).
QByteArray asWindows1252(QByteArrayView bytes) {
    bool high = false;
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) {
            high = true;
            break;
        }
    if (!high) return bytes.toByteArray();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return bytes.toByteArray();
    const QByteArray back = toWindows1252(text);
    // A character Windows-1252 lacks would come back as "?".
    if (back.count('?') != text.count(QLatin1Char('?'))) return bytes.toByteArray();
    return back;
}

}  // namespace

QString tapeFileName(const QString& instanceMarker) {
    return QStringLiteral("calculadora") + instanceMarker + QStringLiteral(".fita");
}

QString tapeFileAside(const QString& instanceMarker) { return tapeFileName(instanceMarker) + QStringLiteral(".bad"); }

int wholeFields(QByteArrayView bytes) {
    qsizetype pos = 0;
    for (int field = 0; field < kFieldCount; ++field) {
        if (pos >= bytes.size() || bytes[pos] != '"') return field;
        qsizetype at = pos + 1;
        for (;;) {
            const qsizetype close = bytes.indexOf('"', at);
            if (close < 0) return field;  // cut inside the quotes
            if (close + 1 < bytes.size() && bytes[close + 1] == '"') {
                at = close + 2;  // a doubled quote is one quote of the text
                continue;
            }
            at = close + 1;
            break;
        }
        if (isRecordEnd(bytes, at)) return field + 1;
        if (bytes[at] != ',' || field == kFieldCount - 1) return field;
        pos = at + 1;
    }
    return kFieldCount;
}

QDate tapeFileDate(const QString& field, const LocaleText& locale, const QDate& today) {
    const QString text = field.trimmed();
    if (text == locale.shortDate(today)) return today;

    // The order of day, month and year from the locale's own short format.
    const QString format = locale.qlocale().dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d')), m = format.indexOf(QLatin1Char('M')),
                    y = format.indexOf(QLatin1Char('y'));
    if (d < 0 || m < 0 || y < 0) return {};

    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    bool inNumber = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            if (!inNumber) {
                if (count == 3) return {};
                inNumber = true;
                ++count;
            }
            if (++digits[count - 1] > 4) return {};
            numbers[count - 1] = numbers[count - 1] * 10 + (c.unicode() - u'0');
        } else {
            inNumber = false;
        }
    }
    if (count != 3) return {};
    const auto rank = [&](qsizetype at) { return int(at > d) + int(at > m) + int(at > y); };
    const int first = numbers[rank(d)], second = numbers[rank(m)];
    int year = numbers[rank(y)];
    if (digits[rank(y)] <= 2) year += today.year() / 100 * 100;
    const QDate inOrder(year, second, first), swapped(year, first, second);
    // Written by this locale: its own day.
    if (inOrder.isValid() && locale.shortDate(inOrder) == text) return inOrder;
    // Written today in the other order of day and month, before the regional
    // format changed: still today's tape.
    if (inOrder == today || swapped == today) return today;
    return inOrder.isValid() ? inOrder : swapped;
}

TapeFileContents readTapeFile(QByteArrayView bytes, const LocaleText& locale, const QDate& today) {
    TapeFileContents out;
    if (bytes.size() > kTapeFileMaxBytes) return out;
    const QByteArray record = asWindows1252(bytes);
    const int whole = wholeFields(record);
    if (whole < 1) return out;
    out.record = TapeRecord::decode(record);
    const QDate day = tapeFileDate(out.record.date, locale, today);
    if (!day.isValid()) return out;
    if (day != today) {
        out.day = TapeFileContents::Day::Earlier;
        return out;
    }
    // Every tape starts with its dated header: an empty one is no tape.
    out.tapeWhole = whole >= 2 && !out.record.tape.isEmpty();
    if (!out.tapeWhole) return out;  // nothing of it can be trusted
    out.day = TapeFileContents::Day::Today;
    out.otherFormat = out.record.date.trimmed() != locale.shortDate(today);
    const TapeRecord& r = out.record;
    const auto number = [&](const QString& t) { return locale.value(t).has_value(); };
    out.stateValid = whole == kFieldCount && number(r.runningTotal) && isOperator(r.pendingOperator) &&
                     (r.entry.isEmpty() || number(r.entry)) && number(r.display) && isCounter(r.counter);
    return out;
}

}  // namespace vq
