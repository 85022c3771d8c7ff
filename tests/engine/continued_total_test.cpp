// A total too long for the display, continued in the cents mode: the entry it
// loads holds more digits than the cents mode lets anyone type, and is the
// total itself, not cents. Found by fuzzing key sequences.
#include "support/calc.h"

#include <gtest/gtest.h>

#include <string>

using vq::test::Calc;

namespace {

struct ContinuedCase {
    const char* locale;
    std::string continued;  // the tape line of the continued total
    std::string total;      // the new total, whole
};
void PrintTo(const ContinuedCase& c, std::ostream* os) {
    *os << c.locale << ": \"" << c.continued << "\" continued to " << c.total;
}

class ContinuedTotalInCents : public testing::TestWithParam<ContinuedCase> {};

TEST_P(ContinuedTotalInCents, KeepsItsValueAndTheTapeItsWidth) {
    const ContinuedCase& c = GetParam();
    Calc calc({.locale = c.locale, .cents = true});
    // 100 000 000 000,00 times 1 000 000,00 is 1E+17, then plus 0,01.
    calc.type(QStringLiteral("10000000000000*100000000=+1="));

    const QStringList lines = calc.tapeBody().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[5].toStdString(), c.continued);
    for (const QString& line : lines.mid(0, lines.size() - 1)) EXPECT_EQ(line.size(), 21) << line.toStdString();
    // 1E+17 + 0.01 is 1E+17 in a double.
    EXPECT_EQ(calc->lblVisor[0].Caption().toStdString(), c.total);
}

INSTANTIATE_TEST_SUITE_P(Engine, ContinuedTotalInCents,
                         testing::Values(ContinuedCase{"pt_BR", " 100000000000000000 +", "100.000.000.000.000.000,00"},
                                         ContinuedCase{"pt_PT", " 100000000000000000 +",
                                                       "100\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000,00"},
                                         ContinuedCase{"en_US", " 100000000000000000 +", "100,000,000,000,000,000.00"}),
                         [](const testing::TestParamInfo<ContinuedCase>& info) {
                             return std::string(info.param.locale);
                         });

}  // namespace
