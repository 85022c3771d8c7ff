/*
 * Checks how an amount given as display text is turned into cheque wording in Portuguese and
 * English. Two tables fix the exact wording, a nested loop over group values checks only its
 * shape, and the remaining tests cover the box message, the limits and rounding, and the
 * zero-padded form of the amount. The language of the words and the locale of the digits are
 * separate inputs: the first picks the wording and the currency prefix, the second the separators,
 * and several tests cross them. Table values are written once in pt_BR form and converted by
 * inEnUs when an en_US locale reads them.
 */
#include "words/extenso.h"

#include <gtest/gtest.h>

namespace {

using vq::AmountInWords;
using vq::LocaleText;

// The same amount written the en_US way: "1.234,56" -> "1,234.56".
QString inEnUs(const char* ptBr) {
    QString s = QString::fromUtf8(ptBr);
    // Both separators are swapped in a single pass. Two replacements in a row would undo each
    // other: "1.234,56" would become "1,234,56" and then "1.234.56". Text without separators, such
    // as "abc" or "01:30:45", comes back unchanged.
    for (QChar& c : s) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return s;
}

// The words include the enclosing parentheses, because they are compared with clipboardText. They
// hold accented letters in UTF-8, so they have to go through QString::fromUtf8 before any
// comparison.
struct Example {
    const char* value;  // as a pt_BR display writes it
    const char* words;
};

// "E" joins the groups, the parts within a group and the cents. One thousand keeps its UM, and a
// hundred is CEM when exact but CENTO when something follows: 100 gives CEM, 101 gives CENTO E UM.
// The singular REAL needs an integer part of exactly 1, so 1,01 has it, while 1.000.001,00 ends in
// UM REAIS.
TEST(ExtensoPortugues, WorkedExamples) {
    const auto pt = LocaleText::named("pt_BR");
    const Example cases[] = {
        {"0,01", "(UM CENTAVO)"},
        {"0,21", "(VINTE E UM CENTAVOS)"},
        {"1,00", "(UM REAL)"},
        {"1,01", "(UM REAL E UM CENTAVO)"},
        {"2,50", "(DOIS REAIS E CINQUENTA CENTAVOS)"},
        {"15,00", "(QUINZE REAIS)"},
        {"100,00", "(CEM REAIS)"},
        {"101,00", "(CENTO E UM REAIS)"},
        {"125,00", "(CENTO E VINTE E CINCO REAIS)"},
        {"1.000,00", "(UM MIL REAIS)"},
        {"1.100,00", "(UM MIL E CEM REAIS)"},
        {"1.234,56", "(UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS)"},
        {"21.000,00", "(VINTE E UM MIL REAIS)"},
        {"100.000,00", "(CEM MIL REAIS)"},
        {"1.000.000,00", "(UM MILHÃO DE REAIS)"},
        {"1.000.001,00", "(UM MILHÃO E UM REAIS)"},
        {"2.000.000,00", "(DOIS MILHÕES DE REAIS)"},
        {"2.000.500,00", "(DOIS MILHÕES E QUINHENTOS REAIS)"},
        {"2.500.000,00", "(DOIS MILHÕES E QUINHENTOS MIL REAIS)"},
        {"1.000.000.000,00", "(UM BILHÃO DE REAIS)"},
        {"1.500.000.000,00", "(UM BILHÃO E QUINHENTOS MILHÕES DE REAIS)"},
        {"999.999.999.999,99",
         "(NOVECENTOS E NOVENTA E NOVE BILHÕES E NOVECENTOS E NOVENTA E NOVE MILHÕES E NOVECENTOS E "
         "NOVENTA E NOVE MIL E NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS)"},
        // Group words, each on its own.
        {"2,00", "(DOIS REAIS)"},
        {"7,00", "(SETE REAIS)"},
        {"40,00", "(QUARENTA REAIS)"},
        {"45,00", "(QUARENTA E CINCO REAIS)"},
        {"105,00", "(CENTO E CINCO REAIS)"},
        {"110,00", "(CENTO E DEZ REAIS)"},
        {"120,00", "(CENTO E VINTE REAIS)"},
        {"999,00", "(NOVECENTOS E NOVENTA E NOVE REAIS)"},
        {"3,14", "(TRÊS REAIS E QUATORZE CENTAVOS)"},
        // Scales that skip a group, and "de" only when nothing follows the scale.
        {"2.000.000.000,00", "(DOIS BILHÕES DE REAIS)"},
        {"1.000.005.000,00", "(UM BILHÃO E CINCO MIL REAIS)"},
        {"1.000.000.001,00", "(UM BILHÃO E UM REAIS)"},
        {"1.001.000.000,00", "(UM BILHÃO E UM MILHÃO DE REAIS)"},
        {"1.000.000,50", "(UM MILHÃO DE REAIS E CINQUENTA CENTAVOS)"},
        {"11.017,00", "(ONZE MIL E DEZESSETE REAIS)"},
    };
    for (const auto& c : cases) {
        const AmountInWords r = vq::ExtensoPortugues(QString::fromUtf8(c.value), pt);
        // EXPECT lets the remaining rows run after a failure, and the value is printed because the
        // loop gives no other hint of the row.
        EXPECT_TRUE(r.valid) << c.value;
        EXPECT_EQ(r.clipboardText, QString::fromUtf8(c.words)) << c.value;
    }
}

// The joining follows the Portuguese table, with AND between groups and after the hundreds, but
// tens and units are parted by a blank alone: 45,00 gives FORTY FIVE where Portuguese has QUARENTA
// E CINCO. "OF" appears under the same condition as "DE".
TEST(ExtensoIngles, WorkedExamples) {
    const auto us = LocaleText::named("en_US");
    const Example cases[] = {
        {"0,01", "(ONE CENT)"},
        {"0,21", "(TWENTY ONE CENTS)"},
        {"1,00", "(ONE DOLLAR)"},
        {"1,01", "(ONE DOLLAR AND ONE CENT)"},
        {"2,50", "(TWO DOLLARS AND FIFTY CENTS)"},
        {"15,00", "(FIFTEEN DOLLARS)"},
        {"100,00", "(ONE HUNDRED DOLLARS)"},
        {"101,00", "(ONE HUNDRED AND ONE DOLLARS)"},
        {"125,00", "(ONE HUNDRED AND TWENTY FIVE DOLLARS)"},
        {"1.000,00", "(ONE THOUSAND DOLLARS)"},
        {"1.100,00", "(ONE THOUSAND AND ONE HUNDRED DOLLARS)"},
        {"1.234,56", "(ONE THOUSAND AND TWO HUNDRED AND THIRTY FOUR DOLLARS AND FIFTY SIX CENTS)"},
        {"21.000,00", "(TWENTY ONE THOUSAND DOLLARS)"},
        {"100.000,00", "(ONE HUNDRED THOUSAND DOLLARS)"},
        {"1.000.000,00", "(ONE MILLION OF DOLLARS)"},
        {"1.000.001,00", "(ONE MILLION AND ONE DOLLARS)"},
        {"2.000.000,00", "(TWO MILLION OF DOLLARS)"},
        {"2.000.500,00", "(TWO MILLION AND FIVE HUNDRED DOLLARS)"},
        {"2.500.000,00", "(TWO MILLION AND FIVE HUNDRED THOUSAND DOLLARS)"},
        {"1.000.000.000,00", "(ONE BILLION OF DOLLARS)"},
        {"1.500.000.000,00", "(ONE BILLION AND FIVE HUNDRED MILLION OF DOLLARS)"},
        {"999.999.999.999,99",
         "(NINE HUNDRED AND NINETY NINE BILLION AND NINE HUNDRED AND NINETY NINE MILLION AND NINE "
         "HUNDRED AND NINETY NINE THOUSAND AND NINE HUNDRED AND NINETY NINE DOLLARS AND NINETY NINE "
         "CENTS)"},
        // Group words, and the scales that never take a plural.
        {"7,00", "(SEVEN DOLLARS)"},
        {"45,00", "(FORTY FIVE DOLLARS)"},
        {"105,00", "(ONE HUNDRED AND FIVE DOLLARS)"},
        {"120,00", "(ONE HUNDRED AND TWENTY DOLLARS)"},
        {"999,00", "(NINE HUNDRED AND NINETY NINE DOLLARS)"},
        {"2.000.000.000,00", "(TWO BILLION OF DOLLARS)"},
        {"1.000.005.000,00", "(ONE BILLION AND FIVE THOUSAND DOLLARS)"},
    };
    for (const auto& c : cases) {
        // The value is converted because the en_US locale reads the comma as the thousands
        // separator. The failure text still prints the pt_BR form, as the table has it.
        const AmountInWords r = vq::ExtensoIngles(inEnUs(c.value), us);
        EXPECT_TRUE(r.valid) << c.value;
        EXPECT_EQ(r.clipboardText, QString::fromUtf8(c.words)) << c.value;
    }
}

// Every mix of group values: single blanks only, none at either end, and
// "de"/"of" exactly where a scale closes the integer part.
TEST(AmountInWords, NoStrayBlanksInAnyMixOfGroups) {
    const auto pt = LocaleText::named("pt_BR");
    // The values cover an empty group, the singular, the teens and both their neighbours, tens
    // with and without units, and an exact hundred against one with a remainder. Ten values in
    // four groups with three choices of cents make 30,000 amounts.
    const int groups[] = {0, 1, 2, 10, 19, 20, 21, 100, 101, 999};
    const int cents[] = {0, 1, 99};
    for (int b : groups)
        for (int m : groups)
            for (int t : groups)
                for (int u : groups)
                    for (int c : cents) {
                        // Each group is padded to three digits and the cents to two, so the groups
                        // keep their places: b=1, m=0, t=0, u=21, c=1 gives "001000000021,01". The
                        // conversion must therefore accept leading zeros and missing thousands
                        // separators.
                        const QString value = QStringLiteral("%1%2%3%4,%5")
                                                  .arg(b, 3, 10, QLatin1Char('0'))
                                                  .arg(m, 3, 10, QLatin1Char('0'))
                                                  .arg(t, 3, 10, QLatin1Char('0'))
                                                  .arg(u, 3, 10, QLatin1Char('0'))
                                                  .arg(c, 2, 10, QLatin1Char('0'));
                        // Zero is refused and has empty clipboard text, so it would fail the
                        // parenthesis check below. No term is negative, so the sum is zero only
                        // when all five are.
                        if (b + m + t + u + c == 0) continue;
                        const bool closedByScale = (b || m) && !t && !u;
                        for (bool portugues : {true, false}) {
                            // The pt_BR locale serves both languages, because the value was built
                            // with a decimal comma.
                            const QString words =
                                vq::amountInWords(value, pt,
                                                  portugues ? vq::Language::Portuguese : vq::Language::English)
                                    .clipboardText;
                            // ASSERT leaves the test at the first bad mix; with EXPECT a single
                            // wrong rule could report thousands of times.
                            ASSERT_TRUE(words.startsWith(u'(') && words.endsWith(u')')) << qPrintable(value);
                            ASSERT_FALSE(words.contains(QStringLiteral("  "))) << qPrintable(words);
                            ASSERT_FALSE(words.startsWith(QStringLiteral("( "))) << qPrintable(words);
                            ASSERT_FALSE(words.endsWith(QStringLiteral(" )"))) << qPrintable(words);
                            const QString of = portugues ? QStringLiteral(" DE REAIS") : QStringLiteral(" OF DOLLARS");
                            // Comparing the two booleans catches a missing "DE" as well as a
                            // superfluous one. Looking for the plural is enough, as an amount
                            // closed by a scale is at least a million.
                            ASSERT_EQ(words.contains(of), closedByScale) << qPrintable(words);
                        }
                    }
}

TEST(AmountInWords, InformationBoxInBothLanguages) {
    const AmountInWords pt = vq::ExtensoPortugues(QStringLiteral("1.234,56"), LocaleText::named("pt_BR"));
    EXPECT_EQ(pt.amount, QStringLiteral("R$ 1.234,56"));
    // This field carries the words without parentheses, as the box shows them; clipboardText has
    // them enclosed. The message is built from amount, words and notice, with a bare \r for each
    // line break.
    EXPECT_EQ(pt.words, QStringLiteral("UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"));
    EXPECT_EQ(pt.message, QStringLiteral("R$ 1.234,56\r\r"
                                         "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS\r\r"
                                         "Valor por extenso colocado na Área de Transferência.\r"
                                         "(Use colar: Ctrl+V)"));

    const AmountInWords en = vq::ExtensoIngles(QStringLiteral("1,234.56"), LocaleText::named("en_US"));
    EXPECT_EQ(en.message, QStringLiteral("US$ 1,234.56\r\r"
                                         "ONE THOUSAND AND TWO HUNDRED AND THIRTY FOUR DOLLARS AND FIFTY SIX CENTS\r\r"
                                         "Text placed in Clipboard.\r"
                                         "(Use Paste: Ctrl+V)"));

    // The amount follows the regional settings, not the language of the words.
    EXPECT_EQ(vq::ExtensoPortugues(QStringLiteral("1,234.56"), LocaleText::named("en_US")).amount,
              QStringLiteral("R$ 1,234.56"));
    EXPECT_EQ(vq::ExtensoIngles(QStringLiteral("1.234,56"), LocaleText::named("pt_BR")).amount,
              QStringLiteral("US$ 1.234,56"));
}

// Limits, refusals and rounding, in both locales and both languages.
TEST(AmountInWords, LimitsAndRounding) {
    const struct {
        const char* value;   // pt_BR form; the en_US form swaps the separators
        const char* amount;  // after "R$ " / "US$ "; nullptr: refused
        const char* portuguese;
        const char* english;
    } cases[] = {
        {"0,01", "0,01", "(UM CENTAVO)", "(ONE CENT)"},
        {"999.999.999.999,99", "999.999.999.999,99", nullptr, nullptr},  // words checked above
        {"999999999999,99", "999.999.999.999,99", nullptr, nullptr},
        {"999.999.999.999,994", nullptr, nullptr, nullptr},  // above the limit before rounding
        {"999.999.999.999,995", nullptr, nullptr, nullptr},
        {"1.000.000.000.000,00", nullptr, nullptr, nullptr},
        {"0", nullptr, nullptr, nullptr},
        {"0,00", nullptr, nullptr, nullptr},
        {"-0,01", nullptr, nullptr, nullptr},
        {"-1.234,56", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
        {"abc", nullptr, nullptr, nullptr},
        {"01:30:45", nullptr, nullptr, nullptr},  // a duration as time mode shows it
        {"-00:10:00", nullptr, nullptr, nullptr},
        {"0,004", nullptr, nullptr, nullptr},  // rounds to 0,00: no cheque for nothing
        {"0,0049999", nullptr, nullptr, nullptr},
        {"0,005", "0,01", "(UM CENTAVO)", "(ONE CENT)"},
        {"2,3456", "2,35", "(DOIS REAIS E TRINTA E CINCO CENTAVOS)", "(TWO DOLLARS AND THIRTY FIVE CENTS)"},
        {"2,345", "2,35", "(DOIS REAIS E TRINTA E CINCO CENTAVOS)", "(TWO DOLLARS AND THIRTY FIVE CENTS)"},
        {"2,344", "2,34", "(DOIS REAIS E TRINTA E QUATRO CENTAVOS)", "(TWO DOLLARS AND THIRTY FOUR CENTS)"},
        {"0,999", "1,00", "(UM REAL)", "(ONE DOLLAR)"},
        {"999,995", "1.000,00", "(UM MIL REAIS)", "(ONE THOUSAND DOLLARS)"},
        {"  12,50  ", "12,50", "(DOZE REAIS E CINQUENTA CENTAVOS)", "(TWELVE DOLLARS AND FIFTY CENTS)"},
    };
    const struct {
        const char* name;
        bool usForm;
    } locales[] = {{"pt_BR", false}, {"en_US", true}};
    for (const auto& loc : locales) {
        const auto locale = LocaleText::named(loc.name);
        // Used for the input and for the expected amount alike, so both always carry the
        // separators of the locale under test.
        const auto text = [&](const char* s) { return loc.usForm ? inEnUs(s) : QString::fromUtf8(s); };
        for (const auto& c : cases) {
            // Each row runs in both languages under both locales, which shows that neither choice
            // depends on the other.
            for (bool portugues : {true, false}) {
                const AmountInWords r = vq::amountInWords(text(c.value), locale,
                                                          portugues ? vq::Language::Portuguese : vq::Language::English);
                const QString where = QStringLiteral("%1 %2 %3").arg(loc.name, text(c.value), portugues ? "pt" : "en");
                // A refusal must show in every result: not valid, nothing for the clipboard, no
                // fixed-width form, and the warning in the language of the words whatever the
                // locale. The checks after the continue need an expected amount, which these rows
                // lack.
                if (!c.amount) {
                    EXPECT_FALSE(r.valid) << qPrintable(where);
                    EXPECT_TRUE(r.clipboardText.isEmpty()) << qPrintable(where);
                    EXPECT_FALSE(vq::fixedWidthAmount(text(c.value), locale)) << qPrintable(where);
                    EXPECT_EQ(r.message, portugues ? QStringLiteral("Dados inválidos para se converter por extenso.")
                                                   : QStringLiteral("Invalid Data to Convert in Text."))
                        << qPrintable(where);
                    continue;
                }
                EXPECT_TRUE(r.valid) << qPrintable(where);
                // The prefix comes from the language and the separators from the locale: 2,3456 in
                // English words under en_US gives "US$ 2.35". The amount is written anew, not
                // copied from the input, so 999999999999,99 gains its thousands separators and "
                // 12,50  " loses its blanks.
                EXPECT_EQ(r.amount, (portugues ? QStringLiteral("R$ ") : QStringLiteral("US$ ")) + text(c.amount))
                    << qPrintable(where);
                const char* words = portugues ? c.portuguese : c.english;
                if (words) {
                    EXPECT_EQ(r.clipboardText, QString::fromUtf8(words)) << qPrintable(where);
                }
            }
        }
    }
}

// The thousands separators are dropped, the value is rounded to two decimals and the integer part
// is filled with zeros to twelve digits, four groups of three: 1.234,567 becomes 000000001234,57.
// The decimal separator stays that of the locale. The largest accepted amount fills all twelve
// places and needs no padding.
TEST(FixedWidthAmount, TwelveDigitsAndTheLocalesSeparator) {
    EXPECT_EQ(vq::fixedWidthAmount(QStringLiteral("1.234,567"), LocaleText::named("pt_BR")),
              QStringLiteral("000000001234,57"));
    EXPECT_EQ(vq::fixedWidthAmount(QStringLiteral("1,234.567"), LocaleText::named("en_US")),
              QStringLiteral("000000001234.57"));
    EXPECT_EQ(vq::fixedWidthAmount(QStringLiteral("999.999.999.999,99"), LocaleText::named("pt_BR")),
              QStringLiteral("999999999999,99"));
}

}  // namespace
