// Tape lines written and read back: what each line the program writes is,
// and the lines of the reports and of typed notes that look almost alike.
#include "engine/tape_line.h"
#include "platform/locale/locale_text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vq::tapeline;

// Turns a view into UTF-8, so that results compare with plain literals and print readably.
std::string str(QStringView s) { return s.toString().toStdString(); }

// Lets a failure name the kind in words and not as a number. With no default, a compiler that
// checks enum switches can point out a kind that is added and not named here.
const char* kindName(LineKind k) {
    switch (k) {
    case LineKind::Entry: return "Entry";
    case LineKind::Count: return "Count";
    case LineKind::Total: return "Total";
    case LineKind::Void: return "Void";
    case LineKind::Separator: return "Separator";
    case LineKind::Header: return "Header";
    case LineKind::Note: return "Note";
    }
    return "?";
}

// Values stand to the right in 19 columns, followed by a blank and the marker, 21 characters in
// all: 12,50 gets 14 blanks before it. An entry too long for the column makes its line longer, but
// a total is cut instead: 9.999.999.999.999,99 has 20 characters, keeps 18 and ends in E. A note
// fills 20 columns and a final blank, with no marker.
TEST(TapeLine, WrittenLines) {
    struct Case {
        QString written;
        const char* expected;
    };
    const Case cases[] = {
        {entryLine(QStringLiteral("12,50"), u'+'), "              12,50 +"},
        {entryLine(QStringLiteral("10,00"), kDivide), "              10,00 \u00F7"},
        // A 19-character value fills the column; a longer one is written whole.
        {entryLine(QStringLiteral("-1.234.567.890,1234"), u'-'), "-1.234.567.890,1234 -"},
        {entryLine(QStringLiteral("1.234.567.890.123,45"), u'+'), "1.234.567.890.123,45 +"},
        {countLine(QStringLiteral("002")), " 002                 "},
        {countLine(QStringLiteral("1000")), " 1000                 "},
        {totalLine(QStringLiteral("20,00")), "              20,00 T"},
        {totalLine(QStringLiteral("999.999.999.999,99")), " 999.999.999.999,99 T"},
        {totalLine(QStringLiteral("9.999.999.999.999,99")), " 9.999.999.999.999, E"},
        {voidLine(QStringLiteral("7,50")), "               7,50 V"},
        {voidLine(QStringLiteral("01:30:00")), "           01:30:00 V"},
        {headerLine(QStringLiteral("21/12/2024")), " 21/12/2024 ========="},
        {noteLine(QStringLiteral("years: 1")), "            years: 1 "},
        {kSeparator, " ===================="},
        {joined({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("\r\n")), "a\r\nb\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(str(c.written), c.expected);
}

// Reading goes by the shape of the line, so text typed by hand must not pass for a value. In a
// note the value is the last word, as 1 in "years: 1". A count line needs at least three digits
// and its full run of blanks: two digits, or one blank too few, make it a note. An unknown marker
// such as x does the same, even after a good number.
TEST(TapeLine, ReadBack) {
    struct Case {
        const char* line;
        LineKind kind;
        // Zero becomes the null QChar that parseLine gives for lines without a marker.
        char16_t marker;  // 0: none
        const char* value;
    };
    const Case cases[] = {
        {"              12,50 +", LineKind::Entry, u'+', "12,50"},
        {"              10,00 \u00F7", LineKind::Entry, kDivide, "10,00"},
        {"               0,00 =", LineKind::Entry, u'=', "0,00"},
        {"             -22.00 %", LineKind::Entry, u'%', "-22.00"},
        {"1.234.567.890.123,45 +", LineKind::Entry, u'+', "1.234.567.890.123,45"},
        {"    9,999999998E+19 *", LineKind::Entry, u'*', "9,999999998E+19"},
        {"           01:30:00 -", LineKind::Entry, u'-', "01:30:00"},
        {" 002                 ", LineKind::Count, 0, "002"},
        {" 1000                 ", LineKind::Count, 0, "1000"},
        {"              20,00 T", LineKind::Total, u'T', "20,00"},
        {" 9.999.999.999.999, E", LineKind::Total, u'E', "9.999.999.999.999,"},
        {"               7,50 V", LineKind::Void, u'V', "7,50"},
        {"-1.234.567.890,1234 V", LineKind::Void, u'V', "-1.234.567.890,1234"},
        {" ====================", LineKind::Separator, 0, ""},
        // Leaving an edit right after a line break closes it without the blank.
        {"====================", LineKind::Separator, 0, ""},
        {" 21/12/2024 =========", LineKind::Header, 0, ""},
        {" 12.21.2024 =========", LineKind::Header, 0, ""},
        // Typed notes and the dialogs' labels.
        {" Lunch ", LineKind::Note, 0, "Lunch"},
        {" Taxi  cab ", LineKind::Note, 0, "cab"},
        {" CUT ", LineKind::Note, 0, "CUT"},
        {"            years: 1 ", LineKind::Note, 0, "1"},
        {"       [01/03/2024]- ", LineKind::Note, 0, "[01/03/2024]-"},
        {" CALCULATE===========", LineKind::Note, 0, "CALCULATE==========="},
        {"          $ 1,000.00 ", LineKind::Note, 0, "1,000.00"},
        {"", LineKind::Note, 0, ""},
        // The interest schedule writes a label before the value.
        {" 01\u00AA       1,000.00 =", LineKind::Entry, u'=', "1,000.00"},
        // Almost a count line, almost a value line.
        {" 02                  ", LineKind::Note, 0, "02"},
        {" 002                ", LineKind::Note, 0, "002"},
        {"                   +", LineKind::Note, 0, "+"},
        {"              12,50 x", LineKind::Note, 0, "x"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.line);
        SCOPED_TRACE(c.line);
        const Line line = parseLine(text);
        EXPECT_STREQ(kindName(line.kind), kindName(c.kind));
        // kindOf must agree with the full parse for every line, so both are held against the same
        // expectation.
        EXPECT_STREQ(kindName(kindOf(text)), kindName(c.kind));
        EXPECT_EQ(line.marker, c.marker ? QChar(c.marker) : QChar());
        EXPECT_EQ(str(line.value), c.value);
    }
    // Only the E marker tells that digits are missing. The value read from such a line is the cut
    // text, so a caller has to ask this before reckoning with it.
    EXPECT_TRUE(parseLine(u" 9.999.999.999.999, E").cutTotal());
    EXPECT_FALSE(parseLine(u"              20,00 T").cutTotal());
}

// The same amount is written with dot and comma swapped in the two locales, and each must be read
// with its own. A count line gives its number too, 002 as 2, while a note without one gives
// nothing instead of zero.
TEST(TapeLine, NumberTheLocaleWay) {
    const vq::LocaleText pt(QLocale(QStringLiteral("pt_BR"))), en(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(parseLine(u"          1.234,50 +").number(pt), 1234.5);
    EXPECT_EQ(parseLine(u"          1,234.50 +").number(en), 1234.5);
    EXPECT_EQ(parseLine(u" 002                 ").number(pt), 2);
    EXPECT_EQ(parseLine(u" Lunch ").number(pt), std::nullopt);
}

// lastLine passes over the line break at the end of the tape and gives the line before it. An
// empty tape, or one that is only a line break, gives an empty line.
TEST(TapeLine, LastLineAndLineAt) {
    const QString end = QStringLiteral("\r\n");
    const QString tape = QStringLiteral(" 21/12/2024 =========\r\n              12,50 +\r\n");
    EXPECT_EQ(str(lastLine(tape, end)), "              12,50 +");
    EXPECT_EQ(str(lastLine(QStringLiteral(" 21/12/2024 =========\r\n"), end)), " 21/12/2024 =========");
    // An unended last line is the last line.
    EXPECT_EQ(str(lastLine(tape + QStringLiteral(" Lu"), end)), " Lu");
    EXPECT_EQ(str(lastLine(QString(), end)), "");
    EXPECT_EQ(str(lastLine(end, end)), "");

    // The header and its line break take 23 characters, so position 30 falls inside the second
    // line, which starts at 23.
    const LineAt second = lineAt(tape, 30);
    EXPECT_EQ(str(second.text), "              12,50 +");
    EXPECT_EQ(second.start, 23);
    EXPECT_EQ(str(lineAt(tape, 0).text), " 21/12/2024 =========");
    // The position after the final line break is on a new, empty line. Here lineAt differs from
    // lastLine, which would give the entry before the break.
    EXPECT_EQ(str(lineAt(tape, tape.size()).text), "");
}

}  // namespace
