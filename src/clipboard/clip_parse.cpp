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

// Where the walk back over number characters from `end` stops. A spreadsheet
// writes large numbers as "1E+020": the walk goes on over an exponent that
// stands between digits, so such a cell is not taken as its exponent.
qsizetype walkBack(const QString& T, qsizetype end, bool tabs) {
    qsizetype start = end;
    for (;;) {
        while (start > 0 && belongsToNumber(T[start - 1], tabs)) --start;
        if (start == end || (!isDigit(T[start]) && T[start] != u'-')) return start;
        qsizetype e = start - 1;
        if (e >= 0 && T[e] == u'+' && T[start] != u'-') --e;
        if (e < 1 || (T[e] != u'E' && T[e] != u'e') || !isDigit(T[e - 1])) return start;
        start = e;
    }
}

// A negative amount as a spreadsheet copies it, "-R$ 5,00" or "-$5.00": the
// walk stops at the currency sign, and the minus before it is the number's.
bool minusBeforeCurrency(const QString& T, qsizetype start, const QString& symbol) {
    if (symbol.isEmpty()) return false;
    qsizetype i = start;
    while (i > 0 && T[i - 1] == u' ') --i;
    if (i < symbol.size() || QStringView(T).mid(i - symbol.size(), symbol.size()) != symbol) return false;
    i -= symbol.size();
    while (i > 0 && T[i - 1] == u' ') --i;
    return i > 0 && T[i - 1] == u'-';
}

// "Item 1 costs 15": while the text is no number, its last word stays.
QString lastWord(QString part, const LocaleText& locale) {
    while (!locale.readsAsNumber(part)) {
        const QStringView trimmed = trimBlanks(part);
        const qsizetype blank = trimmed.indexOf(u' ');
        if (blank < 0) break;
        part = trimBlanks(trimmed.mid(blank + 1)).toString();
    }
    return part;
}

// The reading of a first cell as a number, with "0," and a minus for "0,5"
// and "-3" (optionally after blanks).
bool beginsWithNumber(QStringView T) {
    const auto numberAt = [](QStringView s) {
        return leadingValueIsNonZero(s) || (s.startsWith(u"0,") && leadingValueIsNonZero(s.mid(2)));
    };
    if (numberAt(T)) return true;
    QStringView s = T;
    if (s.startsWith(u"aa")) s = s.mid(2);
    while (!s.isEmpty() && s.front() == u' ') s = s.mid(1);
    if (s.isEmpty() || (s.front() != u'-' && s.front() != u'+')) return false;
    return numberAt(s.mid(1)) && s.size() > 1 && isDigit(s[1]);
}

// Numbers as other programs and locales write them, in the form the reading
// below knows: the minus sign U+2212 as "-"; a no-break or narrow no-break
// space between digits is grouping, dropped ("1 234,50"); an exponent "e"
// as "E", so "2e3" reads as "2E3" does.
QString normalized(const QString& text) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool afterDigit = !out.isEmpty() && isDigit(out.back());
        if (c == u'\u2212') {
            out.append(u'-');
        } else if ((c == u'\u00A0' || c == u'\u202F') && afterDigit && i + 1 < n && isDigit(text[i + 1])) {
            continue;
        } else if (c == u'e' && afterDigit && i + 1 < n &&
                   (isDigit(text[i + 1]) || ((text[i + 1] == u'+' || text[i + 1] == u'-' || text[i + 1] == u'\u2212') &&
                                             i + 2 < n && isDigit(text[i + 2])))) {
            out.append(u'E');
        } else {
            out.append(c);
        }
    }
    return out;
}

}  // namespace

QString invalidSelectionMessage(Language language) {
    return Text(u"Invalid selection. Select 1 or 2 columns", u"Seleção inválida. Selecione 1 ou 2 colunas.")
        .in(language);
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

    // Checked before any reading, so that a huge text costs a tick nothing.
    if (text.size() + (isDigit(text.front()) ? 1 : 3) > kMaxPrepared) return skip(ClipSkip::TooLong);
    QString T = normalized(text);
    if (!isDigit(T.front())) T.prepend(QStringLiteral("aa"));
    if (locale.readsAsNumber(T) && locale.format(T, kValuePicture) == locale.format(ClipVisto, kValuePicture))
        return skip(ClipSkip::SameNumber);

    T.append(u'\r');

    const bool twoColumnsAllowed = beginsWithNumber(T);
    const QString currency = locale.qlocale().currencySymbol(QLocale::CurrencySymbol);

    QString current;
    int lineIndex = 0;
    for (qsizetype end = T.indexOf(u'\r'); end >= 0; end = T.indexOf(u'\r', end + 1), ++lineIndex) {
        const qsizetype start = walkBack(T, end, twoColumnsAllowed);
        if (start == end) continue;
        QString part = T.mid(start, end - start);
        const qsizetype tab = twoColumnsAllowed ? part.indexOf(u'\t') : -1;
        if (tab < 0) {
            if (locale.readsAsNumber(part) && minusBeforeCurrency(T, start, currency) &&
                !trimBlanks(part).startsWith(u'-'))
                part = u'-' + trimBlanks(part).toString();
            part = lastWord(part, locale);
        }

        ClipLine line;
        line.line = lineIndex;
        bool gaveValue = false;
        if (tab >= 0) {
            // Each column keeps its own last word, so a blank beside the tab
            // ("3 \t4") cannot drop the first column.
            const QString first = lastWord(part.left(tab), locale);
            const QString second = part.mid(tab + 1);
            const std::optional<double> amount =
                second.contains(u'\t') ? std::nullopt : locale.value(lastWord(second, locale));
            if (!amount || std::fabs(*amount) > kCurrencyMax) {
                r.invalidLine = lineIndex;
                return r;
            }
            gaveValue = true;
            if (const std::optional<double> factor = locale.value(first)) {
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
                line.formatted = locale.format(*v, kValuePicture);
                // At the very top of the double range the written form rounds
                // past it and reads back as no number: such a value is not fed.
                line.feed = locale.readsAsNumber(line.formatted);
                if (!line.feed) line.formatted.clear();
            }
        }
        line.value = current;
        r.ClipVisto = current;
        r.lines.push_back(std::move(line));
    }

    if (r.ClipVisto.isEmpty()) r.ClipVisto = text;
    // A lone number that starts with a digit is only added; anything else that
    // gave a value is totalled.
    r.total = !current.isEmpty() && locale.format(T, kValuePicture) != locale.format(current, kValuePicture);
    return r;
}

}  // namespace vq
