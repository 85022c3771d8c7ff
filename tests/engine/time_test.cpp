#include "engine/time_mode.h"

#include <gtest/gtest.h>

namespace {

TEST(ConverteTempo, DurationsAndSeconds) {
    const auto pt = vq::LocaleText::named("pt_BR");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"01:30:45", "5445"},
        {"00:99:99", "6039"},
        {"123:45:67", "445567"},
        {"-00:10:00", "-600"},
        {"5445", "01:30:45"},
        {"8.160,00", "02:16:00"},
        {"360000", "100:00:00"},
        {"-600", "-00:10:00"},
        {"abc", ""},
        {"-x", "-"},
        // Whole seconds are rounded before the minutes are taken out.
        {"59,5", "00:01:00"},
        {"119,4", "00:01:59"},
        {"3599,5", "01:00:00"},
        {"-59,5", "-00:01:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vq::ConverteTempo(QString::fromLatin1(c.in), pt), QString::fromLatin1(c.out)) << c.in;
}

}  // namespace

#include "support/calc.h"

namespace {

// Ctrl+C copies the duration shown, not the seconds held behind it, both while
// typing and after a total; the watcher then takes nothing back.
TEST(TimeMode, CtrlCCopiesTheDurationShown) {
    vq::test::Calc calc;
    calc->mnuTempo_Click();
    calc.type("13045\x03");
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("01:30:45"));
    EXPECT_EQ(calc->ClipVisto, QStringLiteral("01:30:45"));
    calc.type("+4515=");
    calc.platform.clipboard.content.reset();
    calc.type("\x03");
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("02:16:00"));
    calc->Timer1_Timer();
    EXPECT_EQ(calc->lblVisor[1].Caption(), QStringLiteral("000"));
}

TEST(TimeMode, AddsDurationsAndTotalsAsADuration) {
    vq::test::Calc calc;
    calc->mnuTempo_Click();
    EXPECT_TRUE(calc->lblVisor[2].Visible);
    calc.type("13045");
    EXPECT_EQ(calc->lblVisor[2].Caption(), QStringLiteral("01:30:45"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("5445"));
    calc.type("+4515=");
    EXPECT_TRUE(calc.tapeBody().endsWith(
        vq::test::Calc::lines({"           01:30:45 +", "           00:45:15 =", " 002                 ",
                               "           02:16:00 T", " ===================="})));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("02:16:00"));
    EXPECT_EQ(calc->lblVisor[2].Caption(), QStringLiteral("02:16:00"));

    calc.type("1000-2000=");
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral("          -00:10:00 T")));
    EXPECT_EQ(calc->lblVisor[2].ForeColor, vq::rgb(255, 0, 0));

    calc->mnuTempo_Click();  // on a closed tape: one separator, then number mode
    EXPECT_FALSE(calc->lblVisor[2].Visible);
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral(" ====================\r\n ====================\r\n")));
}

// The decimal key is consumed and "%" ignored; hours go past 99.
TEST(TimeMode, KeysAndLongDurations) {
    vq::test::Calc calc;
    calc->mnuTempo_Click();
    const QString start = calc.tapeBody();
    calc.type("99,.99%");
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("9999"));
    EXPECT_EQ(calc->lblVisor[2].Caption(), QStringLiteral("00:99:99"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("6039"));
    EXPECT_EQ(calc.tapeBody(), start);

    calc.type("+");
    calc.type("995961=");
    EXPECT_TRUE(calc.tapeBody().endsWith(
        vq::test::Calc::lines({"           00:99:99 +", "           99:59:61 =", " 002                 ",
                               "          101:40:40 T", " ===================="})));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("101:40:40"));
}

// Half a second is rounded before the minutes are taken out: 00:01:59 / 2.
TEST(TimeMode, HalfSecondsRoundWhole) {
    vq::test::Calc calc;
    calc->mnuTempo_Click();
    calc.type("159/2=");
    EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral("           00:01:00 T")));
    EXPECT_EQ(calc.platform.clipboard.content, QStringLiteral("00:01:00"));
}

// Leaving time mode in the middle of a calculation totals it as a duration.
TEST(TimeMode, SwitchingOffTotalsFirst) {
    vq::test::Calc calc;
    calc->mnuTempo_Click();
    calc.type("13045+4515");
    calc->mnuTempo_Click();
    EXPECT_TRUE(calc.tapeBody().endsWith(
        vq::test::Calc::lines({"           01:30:45 +", "           00:45:15 =", " 002                 ",
                               "           02:16:00 T", " ===================="})));
    EXPECT_FALSE(calc->mnuTempo.Checked);
    EXPECT_EQ(calc->lblVisor[2].Caption(), QStringLiteral("00:00:00"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("0,00"));
}

}  // namespace

namespace {

// A duration too long for the tape's value column is refused as an overflow
// is: the running total keeps the last one that fits, and every line stays
// 21 characters.
TEST(TimeMode, ADurationTooLongForTheTapeIsRefused) {
    vq::test::Calc calc;
    calc->mnuTempo_Click();
    calc.type("10000000*10000000*");  // 1000 hours squared, in seconds
    EXPECT_EQ(calc->lblVisor[2].Caption(), QStringLiteral("3600000000:00:00"));
    // Continuing from the total writes the total's duration as an entry.
    calc.type("10000000=+");
    const QStringList lines = calc.tapeBody().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines) EXPECT_EQ(line.size(), 21) << line.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("   3600000000:00:00 T")));
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("   3600000000:00:00 +"));
}

}  // namespace
