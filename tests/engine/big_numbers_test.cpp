// Numbers too long for the display, and results that are no number at all:
// key sequences and what the tape, display, running total and clipboard read.
#include "support/calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vq::test::Calc;
using vq::test::CalcOptions;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

struct BigCase {
    std::string name;
    CalcOptions options;
    std::string keys;
    std::vector<std::string> tape;  // below the header
    std::string display;
    std::string total;
    std::string clipboard;  // empty: no total was made
};

const CalcOptions pt{"pt_BR", false, false};
const CalcOptions en{"en_US", false, false};
const CalcOptions ptCents{"pt_BR", false, true};
const CalcOptions fr{"fr_FR", false, false};
const CalcOptions sv{"sv_SE", false, false};

const CalcOptions ptCentsAdvanced{"pt_BR", true, true};
const std::vector<std::string> kNegatedCents = {"-123.456.789.012,34 +",
                                                "               1,00 =", " 002                 ",
                                                " -123.456.789.011,3 E", " ===================="};

const std::string kNines = "   9.999.999.999,00 *";
// 9999999999^30 and 5 times it, to 15 significant digits.
const std::string kPower30 = "999.999.997.000.000" + repeat(".000", 95) + ",00";
const std::string kFiveTimes = "4.999.999.985" + repeat(".000", 97) + ",00";

const std::vector<BigCase> kCases = {
    // Past 18 digits the continued total keeps its magnitude in scientific
    // form; the 1 is below a double's precision there.
    {"total_past_1e18_continues_whole",
     pt,
     "9999999999*9999999999=+1=",
     {kNines, "   9.999.999.999,00 =", " 002                 ", " 99.999.999.980.000 E",
      " ====================", "    9,999999998E+19 +", "               1,00 =", " 002                 ",
      " 99.999.999.980.000 E", " ===================="},
     "99.999.999.980.000.000.000,00",
     "0",
     "99.999.999.980.000.000.000,00"},
    {"continued_total_doubles",
     en,
     "9999999999*9999999999=*2=",
     {"   9,999,999,999.00 *", "   9,999,999,999.00 =", " 002                 ", " 99,999,999,980,000 E",
      " ====================", "    9.999999998E+19 *", "               2.00 =", " 002                 ",
      " 199,999,999,960,00 E", " ===================="},
     "199,999,999,960,000,000,000.00",
     "0",
     "199,999,999,960,000,000,000.00"},
    {"negative_total_keeps_its_sign",
     pt,
     "9999999999\x01*9999999999=+",
     {"  -9.999.999.999,00 *", "   9.999.999.999,00 =", " 002                 ", " -99.999.999.980.00 E",
      " ====================", "   -9,999999998E+19 +"},
     "-9,999999998E+19",
     "-99.999.999.980.000.000.000,00",
     "-99.999.999.980.000.000.000,00"},
    // Qt would group with U+202F and sign with U+2212: neither reaches the tape.
    {"french_grouping_holds_in_the_tape_file",
     fr,
     "9999999999*9999999999=+",
     {"   9\u00A0999\u00A0999\u00A0999,00 *", "   9\u00A0999\u00A0999\u00A0999,00 =", " 002                 ",
      " 99\u00A0999\u00A0999\u00A0980\u00A0000 E", " ====================", "    9,999999998E+19 +"},
     "9,999999998E+19",
     "99\u00A0999\u00A0999\u00A0980\u00A0000\u00A0000\u00A0000,00",
     "99\u00A0999\u00A0999\u00A0980\u00A0000\u00A0000\u00A0000,00"},
    {"swedish_minus_is_ascii",
     sv,
     "9999999999\x01*9999999999=+",
     {"  -9\u00A0999\u00A0999\u00A0999,00 *", "   9\u00A0999\u00A0999\u00A0999,00 =", " 002                 ",
      " -99\u00A0999\u00A0999\u00A0980\u00A000 E", " ====================", "   -9,999999998E+19 +"},
     "-9,999999998E+19",
     "-99\u00A0999\u00A0999\u00A0980\u00A0000\u00A0000\u00A0000,00",
     "-99\u00A0999\u00A0999\u00A0980\u00A0000\u00A0000\u00A0000,00"},
    // "1E+22" has no decimal separator, yet it is no amount of cents.
    {"cents_mode_continues_scientific_total",
     ptCents,
     "10000000000000*10000000000000=+",
     {" 100.000.000.000,00 *", " 100.000.000.000,00 =", " 002                 ", " 10.000.000.000.000 E",
      " ====================", "              1E+22 +"},
     "1E+22",
     "10.000.000.000.000.000.000.000,00",
     "10.000.000.000.000.000.000.000,00"},
    // A negated 14-digit entry is still cents, however the sign came: its
    // 19-character display fills the value column.
    {"cents_negated_by_ctrl_a", ptCents, "12345678901234\x01+100=", kNegatedCents, "-123.456.789.011,34", "0",
     "-123.456.789.011,34"},
    {"cents_negated_by_minus_in_advanced_mode", ptCentsAdvanced, "12345678901234-\r100=", kNegatedCents,
     "-123.456.789.011,34", "0", "-123.456.789.011,34"},
    {"cents_negated_display_copied",
     ptCents,
     "12345678901234\x01\x03",
     {},
     "-123.456.789.012,34",
     "0",
     "-123.456.789.012,34"},
    {"cents_negated_entry_repeated",
     ptCents,
     "12345678901234\x01++=",
     {"-123.456.789.012,34 +", "-123.456.789.012,34 =", " 002                 ", " -246.913.578.024,6 E",
      " ===================="},
     "-246.913.578.024,68",
     "0",
     "-246.913.578.024,68"},
    // The 31st multiplication overflows: that step is skipped, the running
    // total and the display keep the 30th power.
    {"overflow_keeps_the_running_total", pt, "9999999999" + repeat("*", 31), std::vector<std::string>(31, kNines),
     "9,99999997E+299", kPower30, ""},
    {"overflow_then_a_sum_totals_a_number", pt, "9999999999" + repeat("*", 31) + "5+2=",
     [] {
         std::vector<std::string> t(31, kNines);
         t.insert(t.end(), {"               5,00 +", "               2,00 =", " 033                 ",
                            " 4.999.999.985.000. E", " ===================="});
         return t;
     }(),
     kFiveTimes, "0", kFiveTimes},
};

void PrintTo(const BigCase& c, std::ostream* os) { *os << c.name; }

class BigNumbers : public testing::TestWithParam<BigCase> {};

TEST_P(BigNumbers, GiveTapeDisplayTotalAndClipboard) {
    const BigCase& c = GetParam();
    Calc calc(c.options);
    calc.type(QString::fromStdString(c.keys));
    EXPECT_EQ(calc.tapeBody().toStdString(), joinLines(c.tape));
    EXPECT_EQ(calc->lblVisor[0].Caption().toStdString(), c.display);
    EXPECT_EQ(calc->lblTotal.Caption().toStdString(), c.total);
    // A minus the display's colour test would miss must not get there.
    EXPECT_EQ(calc->lblVisor[0].ForeColor == vq::rgb(255, 0, 0), c.display.front() == '-');
    if (c.clipboard.empty()) {
        EXPECT_FALSE(calc.platform.clipboard.content.has_value());
    } else {
        EXPECT_EQ(calc.platform.clipboard.content.value_or(QString()).toStdString(), c.clipboard);
        EXPECT_EQ(calc->ClipVisto.toStdString(), c.clipboard);
    }
}

// The keypad's sign key negates as Ctrl+A does.
TEST(BigNumbers, KeypadSignKeyNegatesCentsAsCtrlADoes) {
    Calc byKey(ptCents), byCtrlA(ptCents);
    byKey.type(QStringLiteral("12345678901234"));
    byKey->chkNeg_MouseUp();
    EXPECT_EQ(byKey->lblVisor[0].Caption().toStdString(), "-123.456.789.012,34");
    byKey.type(QStringLiteral("+100="));
    byCtrlA.type(QStringLiteral("12345678901234\x01+100="));
    EXPECT_EQ(byKey.tapeBody().toStdString(), joinLines(kNegatedCents));
    EXPECT_EQ(byKey.tapeBody(), byCtrlA.tapeBody());
}

INSTANTIATE_TEST_SUITE_P(Engine, BigNumbers, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
