#include "words/extenso.h"

#include <array>

namespace vq {

namespace {

constexpr double kLargest = 999999999999.99;
const QString kFixedPicture = QStringLiteral("000000000000.00");

// Every word but the currency and cent words ends with one blank, so words
// appended one after another come out separated by single blanks.
struct Words {
    std::array<QStringView, 20> units;     // [1..19]
    std::array<QStringView, 10> tens;      // [1..9]: ten times n
    std::array<QStringView, 10> hundreds;  // [1..9]: a hundred times n, more following
    QStringView exactHundred;
    QStringView afterHundreds;  // between the hundreds and the rest of the group
    QStringView afterTens;      // between the tens and the units
    QStringView billionOne, billionMany, millionOne, millionMany, thousand;
    QStringView ofScale;  // a whole number of millions or billions, nothing below
    QStringView betweenScales;
    QStringView currencyOne, currencyMany, centOne, centMany;
    QStringView beforeCents;
    QStringView currencySign;
    QStringView placed, paste;
    QStringView invalid;
};

const Words kPortuguese = {
    {u"",          u"um ",     u"dois ",      u"três ",      u"quatro ",  u"cinco ",   u"seis ",
     u"sete ",     u"oito ",   u"nove ",      u"dez ",       u"onze ",    u"doze ",    u"treze ",
     u"quatorze ", u"quinze ", u"dezesseis ", u"dezessete ", u"dezoito ", u"dezenove "},
    {u"", u"dez ", u"vinte ", u"trinta ", u"quarenta ", u"cinquenta ", u"sessenta ", u"setenta ", u"oitenta ",
     u"noventa "},
    {u"", u"cento ", u"duzentos ", u"trezentos ", u"quatrocentos ", u"quinhentos ", u"seiscentos ", u"setecentos ",
     u"oitocentos ", u"novecentos "},
    u"cem ",
    u"e ",
    u"e ",
    u"bilhão ",
    u"bilhões ",
    u"milhão ",
    u"milhões ",
    u"mil ",
    u"de ",
    u"e ",
    u"real",
    u"reais",
    u"centavo",
    u"centavos",
    u" e ",
    u"R$ ",
    u"Valor por extenso colocado na Área de Transferência.",
    u"(Use colar: Ctrl+V)",
    u"Dados inválidos para se converter por extenso.",
};

const Words kEnglish = {
    {u"",          u"one ",     u"two ",     u"three ",     u"four ",     u"five ",    u"six ",
     u"seven ",    u"eight ",   u"nine ",    u"ten ",       u"eleven ",   u"twelve ",  u"thirteen ",
     u"fourteen ", u"fifteen ", u"sixteen ", u"seventeen ", u"eighteen ", u"nineteen "},
    {u"", u"ten ", u"twenty ", u"thirty ", u"forty ", u"fifty ", u"sixty ", u"seventy ", u"eighty ", u"ninety "},
    {u"", u"one hundred ", u"two hundred ", u"three hundred ", u"four hundred ", u"five hundred ", u"six hundred ",
     u"seven hundred ", u"eight hundred ", u"nine hundred "},
    u"one hundred ",
    u"and ",
    u"",
    u"billion ",
    u"billion ",
    u"million ",
    u"million ",
    u"thousand ",
    u"of ",
    u"and ",
    u"dollar",
    u"dollars",
    u"cent",
    u"cents",
    u" and ",
    u"US$ ",
    u"Text placed in Clipboard.",
    u"(Use Paste: Ctrl+V)",
    u"Invalid Data to Convert in Text.",
};

int digit(QChar c) { return c.unicode() - '0'; }

// Three digits as their number.
int groupValue(QStringView g) { return digit(g[0]) * 100 + digit(g[1]) * 10 + digit(g[2]); }

// The words of one three-digit group; empty for "000".
QString groupWords(QStringView g, const Words& w) {
    QString out;
    const int v = groupValue(g);
    if (v >= 100) {
        const int hundreds = digit(g[0]);
        if (v % 100 == 0) {
            out += hundreds == 1 ? w.exactHundred : w.hundreds[std::size_t(hundreds)];
            return out;
        }
        out += w.hundreds[std::size_t(hundreds)];
        out += w.afterHundreds;
    }
    const int rest = v % 100;
    if (rest >= 10) {
        if (rest < 20) {
            out += w.units[std::size_t(rest)];
            return out;
        }
        out += w.tens[std::size_t(rest / 10)];
        if (rest % 10 == 0) return out;
        out += w.afterTens;
    }
    if (rest % 10 != 0) out += w.units[std::size_t(rest % 10)];
    return out;
}

// The words, in lower case, of a fixed-width amount that is not 0,00.
QString amountWords(const QString& fixed, const Words& w) {
    const QStringView f(fixed);
    const int b = groupValue(f.mid(0, 3));
    const int m = groupValue(f.mid(3, 3));
    const int t = groupValue(f.mid(6, 3));
    const int u = groupValue(f.mid(9, 3));
    const int c = digit(f[13]) * 10 + digit(f[14]);
    // The cents as a group of their own: "0" and the two decimals, past the separator.
    QString cents = groupWords(QString(u'0').append(f.mid(13, 2)), w);
    cents += c == 1 ? w.centOne : w.centMany;

    if (b == 0 && m == 0 && t == 0 && u == 0) return cents;

    QString out;
    if (b != 0) {
        out += groupWords(f.mid(0, 3), w);
        out += b > 1 ? w.billionMany : w.billionOne;
    }
    if (b != 0 && m == 0 && t == 0 && u == 0) {
        out += w.ofScale;
    } else if (m != 0) {
        if (!out.isEmpty()) out += w.betweenScales;
        out += groupWords(f.mid(3, 3), w);
        out += m > 1 ? w.millionMany : w.millionOne;
    }
    if (t == 0 && u == 0 && m != 0) {
        out += w.ofScale;
    } else if (t != 0) {
        if (!out.isEmpty()) out += w.betweenScales;
        out += groupWords(f.mid(6, 3), w);
        out += w.thousand;
    }
    if (u != 0 && !out.isEmpty()) out += w.betweenScales;
    out += groupWords(f.mid(9, 3), w);
    // The currency agrees with the whole amount: "um milhão e um reais".
    const bool one = b == 0 && m == 0 && t == 0 && u == 1;
    out += one ? w.currencyOne : w.currencyMany;
    if (c != 0) {
        out += w.beforeCents;
        out += cents;
    }
    return out;
}

AmountInWords convert(const QString& valor, const LocaleText& locale, const Words& w) {
    AmountInWords r;
    const std::optional<QString> fixed = fixedWidthAmount(valor, locale);
    if (!fixed) {
        r.message = w.invalid.toString();
        return r;
    }
    r.valid = true;
    // Not the locale's upper case: a Turkish one would dot the capital I of "million".
    r.words = amountWords(*fixed, w).toUpper();
    r.clipboardText = u'(' + r.words + u')';
    r.amount = w.currencySign.toString() + locale.format(*fixed, QStringLiteral("#,##0.00"));
    // Box lines are separated by a lone carriage return; two make an empty line.
    const QString cr = QStringLiteral("\r");
    r.message = r.amount + cr + cr + r.words + cr + cr + w.placed.toString() + cr + w.paste.toString();
    return r;
}

}  // namespace

std::optional<QString> fixedWidthAmount(const QString& valor, const LocaleText& locale) {
    const std::optional<double> v = locale.value(valor);
    if (!v || *v <= 0 || *v > kLargest) return std::nullopt;
    const QString fixed = locale.format(*v, kFixedPicture);
    for (const QChar ch : fixed) {
        if (ch.isDigit() && ch != u'0') return fixed;
    }
    return std::nullopt;  // rounds to 0,00
}

AmountInWords ExtensoPortugues(const QString& valor, const LocaleText& locale) {
    return convert(valor, locale, kPortuguese);
}

AmountInWords ExtensoIngles(const QString& valor, const LocaleText& locale) { return convert(valor, locale, kEnglish); }

AmountInWords amountInWords(const QString& valor, const LocaleText& locale, Language language) {
    switch (language) {
    case Language::Portuguese: return ExtensoPortugues(valor, locale);
    case Language::English: break;
    }
    return ExtensoIngles(valor, locale);
}

}  // namespace vq
