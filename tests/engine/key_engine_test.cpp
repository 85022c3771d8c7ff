// Key sequences and what the tape, display, counter, running total and
// pending operator must read after them.
#include "support/calc.h"

#include <gtest/gtest.h>

using vq::test::Calc;
using vq::test::CalcOptions;

namespace {

// One row of the table: the keys typed into a fresh calculator and all that must be readable
// afterwards. The pending operator is left out of most rows because it goes back to + after a
// total.
struct KeyCase {
    const char* name;
    CalcOptions options;
    const char* keys;
    // Copying a case copies only the reference to this list, not the strings behind it. That works
    // because kCases is static and its lists live as long as it does; a case built in a local
    // variable could not be handed on this way.
    std::initializer_list<const char*> tape;  // below the header
    const char* display;
    const char* counter;
    const char* total;
    const char* pending = "+";
};

// The two flags are the Advanced Enter mode and the cents mode, in that order.
const CalcOptions ptTrad{"pt_BR", false, false};
const CalcOptions ptAdv{"pt_BR", true, false};
const CalcOptions ptCents{"pt_BR", false, true};
const CalcOptions enTrad{"en_US", false, false};
const CalcOptions enAdv{"en_US", true, false};

// An operator is written beside the value typed before it but applies to the value typed after it.
// In 200+10% the lines are 200,00 + and 10,00 %; the percentage is 20 and the + adds it, giving
// 220. After * the same keys give 20, the bare percentage. A closing key then writes count, total
// and separator, and sets the counter to 000 and the running total to 0, while the display keeps
// the result. In cents mode the last two digits typed are the decimals, so 1234 is 12,34 and 5 is
// 0,05.
const KeyCase kCases[] = {
    {"sum_and_total",
     ptTrad,
     "12,5+7,5=",
     {"              12,50 +", "               7,50 =", " 002                 ", "              20,00 T",
      " ===================="},
     "20,00",
     "000",
     "0"},
    {"english_sum",
     enTrad,
     "12.5+7.5=",
     {"              12.50 +", "               7.50 =", " 002                 ", "              20.00 T",
      " ===================="},
     "20.00",
     "000",
     "0"},
    {"comma_types_the_locale_separator", enTrad, "1,5+", {"               1.50 +"}, "1.50", "001", "1.50"},
    {"running_total_after_operator", ptTrad, "1234,5+", {"           1.234,50 +"}, "1.234,50", "001", "1.234,50"},
    {"operator_replacement",
     ptTrad,
     "5+*3=",
     {"               5,00 *", "               3,00 =", " 002                 ", "              15,00 T",
      " ===================="},
     "15,00",
     "000",
     "0"},
    {"replacement_by_total",
     ptTrad,
     "5+=",
     {"               5,00 =", " 001                 ", "               5,00 T", " ===================="},
     "5,00",
     "000",
     "0"},
    {"divide_symbol",
     ptTrad,
     "10/4=",
     {"              10,00 \xc3\xb7", "               4,00 =", " 002                 ", "               2,50 T",
      " ===================="},
     "2,50",
     "000",
     "0"},
    {"repeat_add", ptTrad, "5++", {"               5,00 +", "               5,00 +"}, "10,00", "002", "10,00"},
    {"repeat_multiply",
     ptTrad,
     "5**",
     {"               5,00 *", "               5,00 *"},
     "25,00",
     "002",
     "25,00",
     "*"},
    {"percent_after_plus",
     ptTrad,
     "200+10%",
     {"             200,00 +", "              10,00 %", " 002                 ", "             220,00 T",
      " ===================="},
     "220,00",
     "000",
     "0"},
    {"percent_after_minus",
     ptTrad,
     "200-10%",
     {"             200,00 -", "              10,00 %", " 002                 ", "             180,00 T",
      " ===================="},
     "180,00",
     "000",
     "0"},
    {"percent_after_times",
     ptTrad,
     "200*10%",
     {"             200,00 *", "              10,00 %", " 002                 ", "              20,00 T",
      " ===================="},
     "20,00",
     "000",
     "0"},
    {"percent_on_zero_total_writes_nothing", ptTrad, "10%", {}, "0,00", "000", "0"},
    {"total_on_closed_tape_adds_separator",
     ptTrad,
     "5+3==",
     {"               5,00 +", "               3,00 =", " 002                 ", "               8,00 T",
      " ====================", " ===================="},
     "0,00",
     "000",
     "0"},
    {"negative_start", ptTrad, "-5+", {"              -5,00 +"}, "-5,00", "001", "-5,00"},
    {"second_minus_keeps_the_sign", ptTrad, "--5+", {"              -5,00 +"}, "-5,00", "001", "-5,00"},
    {"continue_from_total",
     ptTrad,
     "5+3=*2=",
     {"               5,00 +", "               3,00 =", " 002                 ", "               8,00 T",
      " ====================", "               8,00 *", "               2,00 =", " 002                 ",
      "              16,00 T", " ===================="},
     "16,00",
     "000",
     "0"},
    {"digit_after_total_starts_afresh",
     ptTrad,
     "5+3=7+",
     {"               5,00 +", "               3,00 =", " 002                 ", "               8,00 T",
      " ====================", "               7,00 +"},
     "7,00",
     "001",
     "7,00"},
    {"cents_mode",
     ptCents,
     "1234+5=",
     {"              12,34 +", "               0,05 =", " 002                 ", "              12,39 T",
      " ===================="},
     "12,39",
     "000",
     "0"},
    {"cents_mode_ignores_comma", ptCents, "12,34+", {"              12,34 +"}, "12,34", "001", "12,34"},
    {"advanced_enter_adds",
     ptAdv,
     "5\r3\r=",
     {"               5,00 +", "               3,00 =", " 002                 ", "               8,00 T",
      " ===================="},
     "8,00",
     "000",
     "0"},
    {"advanced_enter_repeats",
     ptAdv,
     "5\r\r",
     {"               5,00 +", "               5,00 +"},
     "10,00",
     "002",
     "10,00"},
    {"advanced_plus_minus_only_sign", ptAdv, "5-+-\r", {"              -5,00 +"}, "-5,00", "001", "-5,00"},
    {"advanced_percent_after_enter",
     ptAdv,
     "5\r10%",
     {"               5,00 +", "              10,00 %", " 002                 ", "               0,50 T",
      " ===================="},
     "0,50",
     "000",
     "0"},
    {"english_advanced",
     enAdv,
     "1.25\r2\r=",
     {"               1.25 +", "               2.00 =", " 002                 ", "               3.25 T",
      " ===================="},
     "3.25",
     "000",
     "0"},
    {"traditional_enter_totals",
     ptTrad,
     "4+4\r",
     {"               4,00 +", "               4,00 =", " 002                 ", "               8,00 T",
      " ===================="},
     "8,00",
     "000",
     "0"},
    {"long_entry_is_kept_whole",
     ptTrad,
     "1234567890,12345+",
     {"   1234567890,12345 +"},
     "1234567890,12345",
     "001",
     "1.234.567.890,12345"},
};

// Shows the row's name in messages instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeySequence : public testing::TestWithParam<KeyCase> {};

TEST_P(KeySequence, GivesTapeAndState) {
    const KeyCase& c = GetParam();
    Calc calc(c.options);
    // Two operators with no digits between them are handled by what they are: 5++ enters the 5
    // again and gives 10,00 with count 002, while 5+* only changes the marker of the line already
    // written. 5+= does the same, so it counts one entry.
    calc.type(QString::fromUtf8(c.keys));
    EXPECT_EQ(calc.tapeBody(), Calc::lines(c.tape));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QString::fromUtf8(c.display));
    EXPECT_EQ(calc->lblVisor[1].Caption(), QString::fromUtf8(c.counter));
    EXPECT_EQ(calc->lblTotal.Caption(), QString::fromUtf8(c.total));
    // The form's Tag holds the operator that waits for the next value. After 5** it is still *,
    // since no total has closed the calculation.
    EXPECT_EQ(calc->Tag, QString::fromUtf8(c.pending));
}

INSTANTIATE_TEST_SUITE_P(Engine, KeySequence, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 21 is the width of the tape, and the header keeps to it as well. The keys mix all the operators,
// totals in mid-sequence and signs, so that each kind of line comes up.
TEST(KeyEngine, EveryWrittenLineIs21Characters) {
    Calc calc;
    calc.type("12,5+7,5-3*2/4=5+1%-7--9=");
    const QStringList lines = calc->txtFita.Text().split(QStringLiteral("\r\n"));
    // Guards against a loop that passes because hardly anything was written.
    ASSERT_GT(lines.size(), 10);
    // The text ends in a line break, so the last piece of the split is empty and is checked on its
    // own below.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 21) << lines[i].toStdString();
    EXPECT_TRUE(lines.back().isEmpty());
}

// A total puts itself on the clipboard, and ClipVisto takes the same text.
TEST(KeyEngine, TotalGoesToClipboardAndClipVisto) {
    Calc calc;
    calc.type("12,5+7,5=");
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("20,00"));
    EXPECT_EQ(calc->ClipVisto, QStringLiteral("20,00"));

    // Text waiting in ClipSaida goes out in place of the next total, here instead of 2,00. It is
    // used once and then emptied, so a later total is copied as usual.
    calc->ClipSaida = QStringLiteral("2 x 3 = 6\r\n");
    calc.type("1+1=");
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("2 x 3 = 6\r\n"));
    EXPECT_EQ(calc->ClipVisto, QStringLiteral("2 x 3 = 6\r\n"));
    EXPECT_TRUE(calc->ClipSaida.isEmpty());
}

// The product has 29 characters once grouped, too many for the tape. The line keeps the first 18
// and has E where T would stand; the clipboard and the display get the full text.
TEST(KeyEngine, LongTotalIsCutWithMarkerButKeptWhole) {
    Calc calc;
    calc.type("9999999999*9999999999=");
    const QStringList lines = calc.tapeBody().split(QStringLiteral("\r\n"));
    // Two entry lines and the count line come first, so the total is at index 3.
    EXPECT_EQ(lines[3], QStringLiteral(" 99.999.999.980.000 E"));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("99.999.999.980.000.000.000,00"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("99.999.999.980.000.000.000,00"));
}

// Continuing must take the value from the display and not from the tape, where a long total may
// have been cut.
TEST(KeyEngine, ContinuingFromALongTotalKeepsItsValue) {
    Calc calc;
    calc.type("1+1=");
    // Stands in for a long total. Grouped it has 22 characters, but without its dots it is 18 long
    // and just fits the entry.
    calc->lblVisor[0].SetCaption(QStringLiteral("999.989.999.900.001,00"));
    calc.type("+1=");
    const QStringList lines = calc.tapeBody().split(QStringLiteral("\r\n"));
    // The first calculation wrote five lines, 0 to 4, so this is the first line of the new one.
    EXPECT_EQ(lines[5], QStringLiteral(" 999989999900001,00 +"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("999.989.999.900.002,00"));
}

// Three digits are the least the counter shows, not the most: it goes from 999 to 1000 without
// wrapping. The count line then has 22 characters instead of 21, as the blanks after the number
// stay at 17.
TEST(KeyEngine, CounterGrowsPast999) {
    Calc calc;
    calc.type("1+");
    calc->lblVisor[1].SetCaption(QStringLiteral("999"));
    calc.type("1+");
    EXPECT_EQ(calc->lblVisor[1].Caption(), QStringLiteral("1000"));
    calc.type("=");
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral("\r\n 1000                 \r\n")));
}

TEST(KeyEngine, FullTapeAsksToClearAfterTotalOnlyPast21000) {
    // Each "5=" adds an entry line and a three-line total block: 92 characters.
    for (const int before : {21000 - 92, 21001 - 92}) {
        Calc calc;
        calc->txtFita.SetText(QString(before - 2, QLatin1Char('x')) + QStringLiteral("\r\n"));
        // No keeps the tape, so that its size can still be measured below.
        calc.platform.boxes.answers = {vq::MsgResult::No};
        calc.type("5=");
        EXPECT_EQ(calc->txtFita.Text().size(), before + 92);
        if (before + 92 <= 21000) {
            EXPECT_TRUE(calc.platform.boxes.shown.empty());
        } else {
            ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
            const auto& box = calc.platform.boxes.shown[0];
            // The title gives the size with the total block already written, so the question comes
            // after the block.
            EXPECT_EQ(box.title, QStringLiteral("Fita Registradora ==> Qtde. Caract.: 21001/21000"));
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("A fita (lista dos cálculos) está cheia.\r\r")));
            EXPECT_EQ(box.icon, vq::MsgIcon::Question);
        }
    }
}

// A total made by the percent key closes the calculation without the question, however long the
// tape is.
TEST(KeyEngine, PercentTotalDoesNotAskOnFullTape) {
    Calc calc;
    calc.type("200+");
    // The filler ends in a + line, so the tape still ends like an open sum and the 10% is taken of
    // the 200.
    calc->txtFita.SetText(calc->txtFita.Text() + QString(21100, QLatin1Char(' ')) + QStringLiteral("+\r\n"));
    calc.type("10%");
    EXPECT_TRUE(calc.platform.boxes.shown.empty());
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("220,00"));
}

TEST(KeyEngine, DivisionByZeroLeavesTotal) {
    Calc calc;
    calc.type("8/5");
    // Planted in the display while the entry still holds 5. The total of 8,00, and not 1,60, shows
    // that the divisor is read from the display.
    calc->lblVisor[0].SetCaption(QStringLiteral("0,00"));
    calc.type("=");
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral("               8,00 T")));
}

// A label that cannot be read as a number must not stop the key. Only the step that needs it is
// left out: the entry line is still written, and the label stays as it was.
TEST(KeyEngine, TextsThatAreNoNumbersSkipTheirStep) {
    Calc calc;
    calc->lblTotal.SetCaption(QStringLiteral("abc"));
    calc.type("5+");
    EXPECT_EQ(calc.tapeBody(), Calc::lines({"               5,00 +"}));
    EXPECT_EQ(calc->lblTotal.Caption(), QStringLiteral("abc"));
    calc->lblVisor[1].SetCaption(QStringLiteral("??"));
    calc.type("3=");
    // The counter could not be raised, so its text goes into the count line unchanged.
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral(" ??                 \r\n")));
    calc->txtFita.SetText(QStringLiteral("="));
    calc.type("*=");  // too short a tape to replace an operator in
    EXPECT_EQ(calc->txtFita.Text().left(1), QStringLiteral("="));
}

// Both quotes are swallowed and the digits around them join up.
TEST(KeyEngine, DoubleQuotesNeverReachTheEntry) {
    Calc calc;
    calc.type("\"1\"2");
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("12"));
}

// Ctrl+C copies the displayed total and loads it into the entry with all of its 8 characters
// selected.
TEST(KeyEngine, CtrlCAfterTotalCopiesAndLoadsEntry) {
    Calc calc;
    calc.type("1234,56+0=");
    // The total has already put the same text on the clipboard, so it is emptied first; otherwise
    // the check would pass even if the key did nothing.
    calc.platform.clipboard.content.reset();
    calc.type("\x03");
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("1.234,56"));
    EXPECT_EQ(calc->ClipVisto, QStringLiteral("1.234,56"));
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(calc->txtEntrada.SelLength(), 8);
}

// Ctrl+A adds or removes the minus in the entry, and the display follows at once.
TEST(KeyEngine, CtrlAToggelsSign) {
    Calc calc;
    calc.type("5\x01");
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("-5"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("-5,00"));
    calc.type("\x01");
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("5"));
    calc.type("\x01\x01");  // back to "-" on a zero display shows "-0,00"
    // The + has already taken the 5 onto the tape, so the toggle starts a new entry that holds
    // only a sign. That is why the display reads -0,00 and not -5,00.
    calc.type("+\x01");
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("-0,00"));
}

TEST(KeyEngine, CtrlLAsksAndClearsOnYes) {
    Calc calc;
    calc.type("5+");
    const QString before = calc->txtFita.Text();
    // The answers are used in order: the first Ctrl+L gets No and must change nothing, the second
    // gets Yes.
    calc.platform.boxes.answers = {vq::MsgResult::No, vq::MsgResult::Yes};
    calc.type("\x0c");
    EXPECT_EQ(calc->txtFita.Text(), before);
    EXPECT_EQ(calc->lblTotal.Caption(), QStringLiteral("5,00"));
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    // 46 is the header and one entry line at 23 characters each, padded to five digits.
    EXPECT_EQ(calc.platform.boxes.shown[0].title, QStringLiteral("Fita Registradora ==> Qtde. Caract.: 00046/21000"));
    EXPECT_EQ(calc.platform.boxes.shown[0].text, QStringLiteral("Deseja apagar todos os cálculos desta fita ?"));
    calc.type("\x0c");
    // Clearing leaves a fresh header, never an empty tape, and resets the running total and the
    // display.
    EXPECT_EQ(calc->txtFita.Text(), QStringLiteral(" 21/12/2024 =========\r\n"));
    EXPECT_EQ(calc->lblTotal.Caption(), QStringLiteral("0"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("0,00"));
}

// While the question is open another window may press a key here, so the key code is entered a
// second time before the first call has returned. It must not go on with state it read before the
// box.
TEST(KeyEngine, AModalOpenedFromTheKeyEngineMayFeedATotalBack) {
    Calc calc;
    calc.type("5+3");
    calc.platform.boxes.answers = {vq::MsgResult::No};
    // Runs inside the box, before it gives its answer, and so totals 5+3 in the middle of Ctrl+L.
    // The answer No then keeps the tape with the new total on it.
    calc.platform.boxes.whileShown = [&] {
        int code = '=';
        calc->Form_KeyPress(code);
    };
    calc.type("\x0c");
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("               8,00 T\r\n ====================\r\n")));
    // The outer run goes on after the box: the total is ready to continue with.
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("8,00"));
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("8,00"));
    EXPECT_EQ(calc->Tag, QStringLiteral("+"));
}

TEST(KeyEngine, EnglishClearQuestion) {
    Calc calc({"en_US"});
    calc.platform.boxes.answers = {vq::MsgResult::No};
    calc.type("\x0c");
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    // A tape with only its header counts 23 characters.
    EXPECT_EQ(calc.platform.boxes.shown[0].title,
              QStringLiteral("Recording Ribbon ==> Amount of charac.: 00023/21000"));
    EXPECT_EQ(calc.platform.boxes.shown[0].text,
              QStringLiteral("Does really want to clear all the calculations of this ribbon ?"));
}

}  // namespace
