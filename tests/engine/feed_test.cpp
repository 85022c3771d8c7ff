// The engine's entry points for the other areas and windows.
#include "support/calc.h"

#include <gtest/gtest.h>

using vq::test::Calc;

namespace {

// Runs in both Enter modes, since feeding a number must not depend on which key the user adds
// with. The second argument of enterNumber allows fitting: 1234567890123456789 has 19 characters,
// so it turns into 1,234567890123E+18, exactly 18.
TEST(Feed, EnterNumberAddsItInEitherEnterModeAndShowsTheKeyReleased) {
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "advanced" : "traditional");
        Calc calc({"pt_BR", advanced});
        calc->enterNumber(QStringLiteral("1234,5"));
        // Too long for the entry's 18 characters: fitted, so it keeps its magnitude.
        calc->enterNumber(QStringLiteral("1234567890123456789"), true);
        EXPECT_EQ(calc.tapeBody(), Calc::lines({"           1.234,50 +", " 1,234567890123E+18 +"}));
        EXPECT_EQ(calc->chkMais.Value, 0);
        // Both fed numbers count as entries, so the total block opens with 002.
        calc->feedTotal();
        EXPECT_TRUE(calc.tapeBody().contains(QStringLiteral(" 002                 \r\n")));
        EXPECT_EQ(calc->chkIgual.Value, 0);
    }
}

// 5+3 leaves the 3 still in the entry, so closing has to take it in first and then write 8,00 T
// and the separator.
TEST(Feed, ClosingBeforeAPostTotalsOnlyAnOpenCalculation) {
    Calc calc;
    calc.type("5+3");
    calc->closeRunningCalculation();
    const QString closed = calc.tapeBody();
    EXPECT_TRUE(closed.endsWith(Calc::lines({"               8,00 T", " ===================="})));
    calc->closeRunningCalculation();  // closed already: nothing more
    EXPECT_EQ(calc.tapeBody(), closed);
    EXPECT_EQ(calc->chkIgual.Value, 0);
}

TEST(Feed, APostedBlockIsNeitherCountedNorComputed) {
    Calc calc;
    calc.type("7");  // an entry that the block must not take
    calc->postBlock({QStringLiteral("       [01/03/2024]- "), QStringLiteral("            years: 1 ")});
    // The block gets a separator of its own, and the pending 7 appears nowhere on the tape.
    EXPECT_EQ(calc.tapeBody(),
              Calc::lines({"       [01/03/2024]- ", "            years: 1 ", " ===================="}));
    EXPECT_EQ(calc->lblVisor[1].Caption(), QStringLiteral("000"));
    EXPECT_EQ(calc->lblTotal.Caption(), QStringLiteral("0"));
    // The pending 7 is dropped, not kept for later: the entry is back at its start text.
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("0"));
}

TEST(Feed, APostMayOfferToClearAFullTapeFirst) {
    for (const bool clear : {false, true}) {
        Calc calc;
        // SetText replaces the header too, so the tape holds 21004 characters, past the limit of
        // 21000.
        calc->txtFita.SetText(QString(21001, QLatin1Char(' ')) + QStringLiteral("=\r\n"));
        calc.platform.boxes.answers = {clear ? vq::MsgResult::Yes : vq::MsgResult::No};
        calc->postBlock({QStringLiteral("                1,00 ")}, vq::frmCalcula::TapeLimit::OfferToClear);
        ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
        EXPECT_TRUE(
            calc.platform.boxes.shown[0].text.startsWith(QStringLiteral("A fita (lista dos cálculos) está cheia.")));
        // On No the tape keeps its 21004 characters and gains the 46 of the two posted lines. On
        // Yes little more than those 46 is left, hence a bound and not an exact size.
        EXPECT_EQ(calc->txtFita.Text().size() < 100, clear);
        EXPECT_TRUE(calc->txtFita.Text().endsWith(Calc::lines({"                1,00 ", " ===================="})));
    }
    Calc quiet;  // without the offer a full tape simply grows
    quiet->txtFita.SetText(QString(21001, QLatin1Char(' ')) + QStringLiteral("=\r\n"));
    quiet->postBlock({QStringLiteral("                1,00 ")});
    EXPECT_TRUE(quiet.platform.boxes.shown.empty());
}

}  // namespace
