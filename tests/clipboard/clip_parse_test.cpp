/*
 * Checks what the calculator would type in from a copied text, working on strings alone with no
 * clipboard or window. parseClipText takes the text, the ClipVisto remembered so far and a locale,
 * and its ClipParse tells why the text was skipped or which lines are fed, and what to remember
 * next. That returned ClipVisto belongs in the following call: it keeps a cell that is still on
 * the clipboard from being added again. Most texts are rows of one table, run by a single test;
 * the tests after it look at the separate lines, the length limit and the message.
 */
#include "clipboard/clip_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vq::ClipParse;
using vq::ClipSkip;
using vq::LocaleText;
using vq::parseClipText;

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }
std::string str(const QString& s) { return s.toStdString(); }

// The entries the tick would type, joined by "|".
QString fedEntries(const ClipParse& r) {
    // Lines that are not fed are left out, so "0\r\n5" gives just "5,00". The joined text checks
    // number, order and format of the entries at once.
    QStringList fed;
    for (const vq::ClipLine& line : r.lines)
        if (line.feed) fed << line.formatted;
    return fed.join(u'|');
}

struct Case {
    const char* name;
    const char* locale;
    const char* text;
    // What was remembered before the call; clipVistoAfter is what the call must hand back.
    const char* clipVisto;
    // Seen is for a text equal to ClipVisto, SameNumber for one with the same value in another
    // form, such as 15 against 15,00. In the rows that are skipped nothing is fed and ClipVisto
    // comes back unchanged.
    ClipSkip skip;
    const char* fed;  // formatted entries, "|" between
    // False for a single plain number such as "15", true for a column. A lone "-5" or " 5" also
    // gives true, so this is not simply a count of entries above one.
    bool total;
    // Filled by the two-column rule: the products, each ended by CR LF. For a single column it
    // stays empty.
    const char* clipSaida;
    // For a column this is the last value as it was read, "30" and not "30,00"; for two columns it
    // is the last product, formatted. Reading already mends the text: U+2212 becomes "-", a
    // no-break space between digits goes and "2e3" becomes "2E3".
    const char* clipVistoAfter;
    int invalidLine;  // -1: none
};

// Traced for "3\t4\r\n5\t2\r\n" in pt_BR: the rows multiply to 12 and 10, so "12,00|10,00" is fed,
// a total follows, ClipSaida is "12,00\r\n10,00\r\n" and ClipVisto "10,00". With a heading row or
// a first cell that is no number, the rule of two columns does not apply: "A\t10" feeds the 10
// alone.
const Case kCases[] = {
    // Overview: the calculator's own total on the clipboard is left alone.
    {"own total", "pt_BR", "20,00", "20,00", ClipSkip::Seen, "", false, "", "20,00", -1},
    {"spreadsheet column", "pt_BR", "10\r\n20\r\n30\r\n", "", ClipSkip::None, "10,00|20,00|30,00", true, "", "30", -1},
    {"single cell with line break", "pt_BR", "15\r\n", "", ClipSkip::None, "15,00", false, "", "15", -1},
    {"same cell on the next tick", "pt_BR", "15\r\n", "15", ClipSkip::SameNumber, "", false, "", "15", -1},
    {"same number, other form", "pt_BR", "15", "15,00", ClipSkip::SameNumber, "", false, "", "15,00", -1},
    {"second window's total", "pt_BR", "1.234,56", "20,00", ClipSkip::None, "1.234,56", false, "", "1.234,56", -1},
    {"second window's total", "en_US", "1,234.56", "20.00", ClipSkip::None, "1,234.56", false, "", "1,234.56", -1},
    {"two columns", "pt_BR", "3\t4\r\n5\t2\r\n", "", ClipSkip::None, "12,00|10,00", true, "12,00\r\n10,00\r\n", "10,00",
     -1},
    {"two columns", "en_US", "3\t4\r\n5\t2\r\n", "", ClipSkip::None, "12.00|10.00", true, "12.00\r\n10.00\r\n", "10.00",
     -1},
    {"two columns, a decimal first cell", "pt_BR", "0,5\t3\r\n", "", ClipSkip::None, "1,50", true, "1,50\r\n", "1,50",
     -1},
    {"three columns", "pt_BR", "1\t2\t3\r\n4\t5\r\n", "", ClipSkip::None, "", false, "", "", 0},
    {"three columns after a good row", "pt_BR", "3\t4\r\n1\t2\t3\r\n5\t2", "", ClipSkip::None, "12,00", false,
     "12,00\r\n", "12,00", 1},
    {"empty second cell", "pt_BR", "3\t4\r\n5\t\r\n", "", ClipSkip::None, "12,00", false, "12,00\r\n", "12,00", 1},
    {"second cell beyond the currency range", "en_US", "2\t1000000000000000", "", ClipSkip::None, "", false, "", "", 0},
    {"first cell not a number", "pt_BR", "3\t4\r\n-\t2", "", ClipSkip::None, "12,00", true, "12,00\r\n", "-\t2", -1},
    {"header row", "pt_BR", "Nome\tValor\r\nA\t10\r\nB\t20\r\n", "", ClipSkip::None, "10,00|20,00", true, "", "20", -1},
    {"minus sign", "pt_BR", "-5", "", ClipSkip::None, "-5,00", true, "", "-5", -1},
    {"leading blank", "en_US", " 5", "", ClipSkip::None, "5.00", true, "", " 5", -1},
    {"trailing non-number characters", "pt_BR", "15$\r\n50%\r\nTotal (15)", "x", ClipSkip::None, "", false, "", "x",
     -1},
    {"words before the number", "pt_BR", "Item 1 costs 15", "", ClipSkip::None, "15,00", true, "", " 15", -1},
    {"date at the end", "pt_BR", "21/12/2024", "", ClipSkip::None, "2.024,00", true, "", "2024", -1},
    {"lone minus", "pt_BR", "-", "", ClipSkip::None, "", false, "", "-", -1},
    {"two decimal separators", "pt_BR", "1,2,3", "", ClipSkip::None, "", false, "", "1,2,3", -1},
    {"two decimal separators", "en_US", "1.2.3", "", ClipSkip::None, "", false, "", "1.2.3", -1},
    // Grouping may stand anywhere in the integer part.
    {"grouping commas", "en_US", "1,2,3", "", ClipSkip::None, "123.00", false, "", "1,2,3", -1},
    {"zero is not fed", "pt_BR", "0\r\n5\r\n", "", ClipSkip::None, "5,00", true, "", "5", -1},
    {"line feeds alone", "pt_BR", "10\n20\n30", "", ClipSkip::None, "30,00", true, "", "30", -1},
    {"amount in words", "pt_BR", "(vinte reais)", "20,00", ClipSkip::Parenthesis, "", false, "", "20,00", -1},
    {"empty clipboard", "pt_BR", "", "", ClipSkip::Empty, "", false, "", "", -1},
    // What a spreadsheet puts there.
    {"empty cell", "pt_BR", "10\r\n\r\n30\r\n", "", ClipSkip::None, "10,00|30,00", true, "", "30", -1},
    {"formatted cells", "pt_BR", "1.234,50\r\nR$ 1,50\r\n", "", ClipSkip::None, "1.234,50|1,50", true, "", " 1,50", -1},
    {"large number", "en_US", "1E+020\r\n", "", ClipSkip::None, "100,000,000,000,000,000,000.00", false, "", "1E+020",
     -1},
    {"small number", "en_US", "5\r\n2.5E-03\r\n", "", ClipSkip::None, "5.00|0.0025", true, "", "2.5E-03", -1},
    {"top of the double range", "pt_BR", "1,7976931348623157E+308\r\n5\r\n", "", ClipSkip::None, "5,00", true, "", "5",
     -1},
    {"beyond the double range", "pt_BR", "1E+400\r\n5\r\n", "", ClipSkip::None, "5,00", true, "", "5", -1},
    // Mended: a leading minus begins a number for the two-column rule.
    {"negative first cells", "pt_BR", "-3\t4\r\n5\t-2\r\n", "", ClipSkip::None, "-12,00|-10,00", true,
     "-12,00\r\n-10,00\r\n", "-10,00", -1},
    {"negative first cell after blanks", "en_US", "  -3\t4", "", ClipSkip::None, "-12.00", true, "-12.00\r\n", "-12.00",
     -1},
    {"header row, negative cells", "pt_BR", "Qtde\tValor\r\n-3\t4\r\n", "", ClipSkip::None, "4,00", true, "", "4", -1},
    // Mended: each column keeps its own last word.
    {"blank beside a tab", "pt_BR", "3 \t4\r\n5\t 2\r\n", "", ClipSkip::None, "12,00|10,00", true, "12,00\r\n10,00\r\n",
     "10,00", -1},
    {"blank beside a tab, third column", "pt_BR", "3\t4 \t5", "", ClipSkip::None, "", false, "", "", 0},
    // Mended: the minus before a currency sign is the number's.
    {"negative currency", "pt_BR", "R$ 1,50\r\n-R$ 5,00\r\n", "", ClipSkip::None, "1,50|-5,00", true, "", "-5,00", -1},
    {"negative currency, blanks", "pt_BR", "- R$ 5,00", "", ClipSkip::None, "-5,00", true, "", "-5,00", -1},
    {"negative currency", "en_US", "$1,234.50\r\n-$5.00\r\n", "", ClipSkip::None, "1,234.50|-5.00", true, "", "-5.00",
     -1},
    {"minus apart from the currency sign", "en_US", "-x$5.00", "", ClipSkip::None, "5.00", true, "", "5.00", -1},
    // Signs and blanks other programs write in numbers.
    {"minus sign U+2212", "pt_BR", "\u22125\r\n10\r\n", "", ClipSkip::None, "-5,00|10,00", true, "", "10", -1},
    {"minus sign U+2212 alone", "en_US", "\u22125", "", ClipSkip::None, "-5.00", true, "", "-5", -1},
    {"minus sign U+2212 before a currency", "pt_BR", "\u2212R$ 5,00", "", ClipSkip::None, "-5,00", true, "", "-5,00",
     -1},
    {"no-break space grouping", "pt_BR", "1\u00A0234,50\r\n", "", ClipSkip::None, "1.234,50", false, "", "1234,50", -1},
    {"narrow no-break space grouping", "pt_BR", "1\u202F234,50\r\n10", "", ClipSkip::None, "1.234,50|10,00", true, "",
     "10", -1},
    {"no-break space grouping", "en_US", "Total 1\u00A0234.50", "", ClipSkip::None, "1,234.50", true, "", " 1234.50",
     -1},
    {"no-break space grouping, two columns", "pt_BR", "2\t1\u202F000,00\r\n\u22121\t3", "", ClipSkip::None,
     "2.000,00|-3,00", true, "2.000,00\r\n-3,00\r\n", "-3,00", -1},
    {"no-break space after a number", "pt_BR", "5\u00A0kg", "", ClipSkip::None, "", false, "", "5\u00A0kg", -1},
    {"exponent, upper case", "pt_BR", "Lote 2E3", "", ClipSkip::None, "2.000,00", true, "", " 2E3", -1},
    {"exponent, lower case", "pt_BR", "Lote 2e3", "", ClipSkip::None, "2.000,00", true, "", " 2E3", -1},
    {"exponent, lower case with a sign", "en_US", "5\r\n2.5e-03\r\n", "", ClipSkip::None, "5.00|0.0025", true, "",
     "2.5E-03", -1},
    // The entry's own limit is the caller's: the formatted value comes whole.
    {"long value", "pt_BR", "1234567890123", "", ClipSkip::None, "1.234.567.890.123,00", false, "", "1234567890123",
     -1},
};

TEST(ClipParse, CopiedTexts) {
    for (const Case& c : kCases) {
        // The locale is part of the trace because several names, such as "two columns", stand in
        // the table once for each locale.
        SCOPED_TRACE(std::string(c.name) + " (" + c.locale + ")");
        const ClipParse r =
            parseClipText(qs(c.text), qs(c.clipVisto), LocaleText::named(QString::fromLatin1(c.locale)));
        EXPECT_EQ(r.skip, c.skip);
        EXPECT_EQ(str(fedEntries(r)), c.fed);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(str(r.ClipSaida), c.clipSaida);
        EXPECT_EQ(str(r.ClipVisto), c.clipVistoAfter);
        // An absent line is turned into -1, which no real line can have, so one comparison covers
        // both cases.
        EXPECT_EQ(r.invalidLine.value_or(-1), c.invalidLine);
    }
}

// A line that gives no value still sets ClipVisto, to the value carried over.
TEST(ClipParse, LinesCarryTheCurrentValue) {
    const ClipParse r = parseClipText(qs("Total\r\n10\r\n-\r\n20"), {}, LocaleText::named("pt_BR"));
    // The loop runs over r.lines but also indexes the three expected rows, so the sizes must agree
    // before it starts.
    ASSERT_EQ(r.lines.size(), 3u);
    const struct {
        int line;
        const char* value;
        bool feed;
    } expected[] = {{1, "10", true}, {2, "10", false}, {3, "20", true}};
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.lines[i].line, expected[i].line);
        EXPECT_EQ(str(r.lines[i].value), expected[i].value);
        EXPECT_EQ(r.lines[i].feed, expected[i].feed);
    }
    EXPECT_TRUE(r.total);
}

TEST(ClipParse, ProductLinesAreMarked) {
    // The first row is 3 x 4 and is marked as a product. In the second "-" is no number, so the
    // row is read as ordinary text, without the mark.
    const ClipParse r = parseClipText(qs("3\t4\r\n-\t2"), {}, LocaleText::named("pt_BR"));
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(r.lines[0].product);
    EXPECT_FALSE(r.lines[1].product);
}

// The limit counts the prepared text: the "aa" put in front and the final
// carriage return.
TEST(ClipParse, LongTextsUpToTheLineCounter) {
    const LocaleText pt = LocaleText::named("pt_BR");
    QString column;
    // Three characters for each line, 10922 x 3 = 32766, the longest text starting with a digit
    // that is taken here.
    for (int i = 0; i < 10922; ++i) column += QStringLiteral("1\r\n");
    ASSERT_EQ(column.size(), 32766);

    const ClipParse taken = parseClipText(column, {}, pt);
    EXPECT_EQ(taken.skip, ClipSkip::None);
    EXPECT_EQ(taken.lines.size(), 10922u);
    EXPECT_TRUE(taken.total);

    // One character more, 32767, and with the final carriage return 32768: the whole text is
    // refused, not cut short, so no line is read and no total asked for.
    const QString longer = column + u'1';
    const ClipParse tooLong = parseClipText(longer, {}, pt);
    EXPECT_EQ(tooLong.skip, ClipSkip::TooLong);
    EXPECT_TRUE(tooLong.lines.empty());
    EXPECT_FALSE(tooLong.total);
    // With nothing remembered, the refused text itself becomes ClipVisto. The next check shows
    // that a value already there is kept instead.
    EXPECT_EQ(tooLong.ClipVisto, longer);
    EXPECT_EQ(parseClipText(longer, QStringLiteral("20,00"), pt).ClipVisto, QStringLiteral("20,00"));

    // One letter and 32764 characters make 32765, shorter than the column taken above, yet too
    // long: "aa" and the carriage return bring it to 32768. With one character less it is taken.
    const QString lettered = QStringLiteral("x") + column.left(32764);
    EXPECT_EQ(parseClipText(lettered, {}, pt).skip, ClipSkip::TooLong);
    EXPECT_EQ(parseClipText(lettered.chopped(1), {}, pt).skip, ClipSkip::None);
}

TEST(ClipParse, InvalidSelectionMessage) {
    // Compared whole, down to the closing full stop, which the Portuguese message has and the
    // English one has not.
    EXPECT_EQ(vq::invalidSelectionMessage(vq::Language::Portuguese), qs("Seleção inválida. Selecione 1 ou 2 colunas."));
    EXPECT_EQ(vq::invalidSelectionMessage(vq::Language::English), qs("Invalid selection. Select 1 or 2 columns"));
}

}  // namespace
