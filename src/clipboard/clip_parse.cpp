#include "clipboard/clip_parse.h"

#include <cmath>

namespace vq {

namespace {

const QString kValuePicture = QStringLiteral("#,##0.00####");
const QString kProductPicture = QStringLiteral("#,##0.00");
const QString kLineEnd = QStringLiteral("\r\n");
constexpr qsizetype kMaxPrepared = 32767;
// The currency type's range: a second column beyond it is not an amount.
constexpr double kCurrencyMax = 922337203685477.5807;

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// The lenient value is not 0: its leading number, "." the only decimal point,
// blanks, tabs and line feeds skipped wherever they stand, stopping at any
// other character (a carriage return too). Only zero or not matters here, so
// no double is built: any digit 1-9 before the stop decides.
bool leadingValueIsNonZero(QStringView s) {
    bool sign = false, point = false, digits = false;
    for (const QChar c : s) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (isDigit(c)) {
            if (c != u'0') return true;
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else if ((c == u'-' || c == u'+') && !sign && !digits && !point) {
            sign = true;
        } else {
            break;
        }
    }
    return false;
}

// Blanks only, as the copied cells are trimmed; tabs stay.
QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}

bool belongsToNumber(QChar c, bool tabs) {
    return isDigit(c) || c == u' ' || c == u'-' || c == u'.' || c == u',' || (tabs && c == u'\t');
}

}  // namespace

QString invalidSelectionMessage(bool portugues) {
    return portugues ? QStringLiteral(u"Seleção inválida. Selecione 1 ou 2 colunas.")
                     : QStringLiteral(u"Invalid selection. Select 1 or 2 columns");
}

ClipParse parseClipText(const QString& text, const QString& ClipVisto, const LocaleText& locale) {
    ClipParse r;
    r.ClipVisto = ClipVisto;
    // Skipped texts still leave something in an empty ClipVisto.
    const auto skip = [&](ClipSkip why) {
        r.skip = why;
        if (r.ClipVisto.isEmpty()) r.ClipVisto = text;
        return r;
    };

    if (text.isEmpty()) return skip(ClipSkip::Empty);
    if (text.front() == u'(') return skip(ClipSkip::Parenthesis);
    if (text == ClipVisto) return skip(ClipSkip::Seen);

    QString T = text;
    if (!isDigit(T.front())) T.prepend(QStringLiteral("aa"));
    if (locale.readsAsNumber(T) &&
        locale.format(T, kValuePicture) == locale.format(ClipVisto, kValuePicture))
        return skip(ClipSkip::SameNumber);

    T.append(u'\r');
    if (T.size() > kMaxPrepared) return skip(ClipSkip::TooLong);

    const bool beginsWithNumber =
        leadingValueIsNonZero(T) || (T.startsWith(QStringLiteral("0,")) && leadingValueIsNonZero(QStringView(T).mid(2)));

    QString current;
    int lineIndex = 0;
    for (qsizetype end = T.indexOf(u'\r'); end >= 0; end = T.indexOf(u'\r', end + 1), ++lineIndex) {
        qsizetype start = end;
        while (start > 0 && belongsToNumber(T[start - 1], beginsWithNumber)) --start;
        if (start == end) continue;
        QString part = T.mid(start, end - start);

        // "Item 1 costs 15": the last word or number of the run stays.
        while (!locale.readsAsNumber(part)) {
            const QStringView trimmed = trimBlanks(part);
            const qsizetype blank = trimmed.indexOf(u' ');
            if (blank < 0) break;
            part = trimBlanks(trimmed.mid(blank + 1)).toString();
        }

        ClipLine line;
        line.line = lineIndex;
        bool gaveValue = false;
        const qsizetype tab = beginsWithNumber ? part.indexOf(u'\t') : -1;
        if (tab >= 0) {
            const QStringView first = QStringView(part).left(tab);
            const QStringView second = QStringView(part).mid(tab + 1);
            const std::optional<double> amount =
                second.contains(u'\t') ? std::nullopt : locale.value(second.toString());
            if (!amount || std::fabs(*amount) > kCurrencyMax) {
                r.invalidLine = lineIndex;
                return r;
            }
            gaveValue = true;
            if (const std::optional<double> factor = locale.value(first.toString())) {
                current = locale.format(*factor * *amount, kProductPicture);
                r.ClipSaida += current + kLineEnd;
                line.product = true;
            } else {
                current = part;
            }
        } else if (locale.readsAsNumber(part)) {
            gaveValue = true;
            current = part;
        }

        if (gaveValue) {
            // A text that reads as a number has a digit, so it is never blank.
            const std::optional<double> v = locale.value(current);
            if (v && *v != 0) {
                line.feed = true;
                line.formatted = locale.format(*v, kValuePicture);
            }
        }
        line.value = current;
        r.ClipVisto = current;
        r.lines.push_back(std::move(line));
    }

    if (r.ClipVisto.isEmpty()) r.ClipVisto = text;
    // A lone number that starts with a digit is only added; anything else that
    // gave a value is totalled.
    r.total = !current.isEmpty() &&
              locale.format(T, kValuePicture) != locale.format(current, kValuePicture);
    return r;
}

}  // namespace vq
