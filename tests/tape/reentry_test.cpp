// Double-clicking a number on the tape enters it again.
#include "support/calc.h"

#include <gtest/gtest.h>

namespace {

using namespace vq;
using vq::test::Calc;
using vq::test::CalcOptions;

std::string str(const QString& s) { return s.toStdString(); }

// A double-click with the caret where the mouse put it: `offset` characters
// into the first occurrence of `anchor` on the tape.
void doubleClick(Calc& calc, const QString& anchor, int offset) {
    const qsizetype at = calc->txtFita.Text().indexOf(anchor);
    ASSERT_GE(at, 0) << anchor.toStdString();
    calc->mouseDown(calc->txtFita, LeftButton, 0, 0, 0);
    calc->txtFita.SetSelStart(int(at) + offset);
    calc->mouseUp(calc->txtFita, LeftButton, 0, 0, 0, true);
    calc->dblClick(calc->txtFita);
}

TEST(Reentry, DoubleClickOnTheTape) {
    struct Case {
        const char* name;
        CalcOptions options;
        const char* anchor;  // clicked inside this text
        int offset;
        const char* added;  // the new tape line, or nullptr: nothing happens
        const char* selected = nullptr;
    };
    const CalcOptions trad{"pt_BR"}, adv{"pt_BR", true};
    const Case cases[] = {
        {"a number, traditional mode", trad, "12,50 +", 2, "              12,50 +", "12,50 +\r"},
        {"a number, advanced mode", adv, "12,50 +", 0, "              12,50 +", "12,50 +\r"},
        {"after the number's last character", trad, "12,50 +", 5, "              12,50 +", "12,50 +\r"},
        {"a total", trad, "20,00 T", 1, "              20,00 +", "20,00 T\r"},
        // The counter reads as the number 2, which the line offers as it is.
        {"the counter line", trad, " 002", 2, "               2,00 +"},
        {"a word", trad, "Lunch", 1, nullptr},
        {"a zero", trad, "0,00 =", 1, nullptr},
        {"the operator column", trad, "12,50 +", 6, nullptr},
        {"the blanks before a number", trad, "      12,50", 1, nullptr},
        {"the date header", trad, "21/12/2024", 3, nullptr},
        // Written with dots, the date would read as a number.
        {"the date header with dots", {"de_DE"}, "12.21.2024", 3, nullptr},
        {"the separator", trad, "=====", 2, nullptr},
        {"a cut total", trad, "99.999.999.980.000 E", 3, nullptr},
        {"a cut negative total", trad, "-99.999.999.980.00 E", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calc calc(c.options);
        calc.type(c.options.advanced ? "12,5\r7,5=" : "12,5+7,5=");
        calc->txtFita.replaceTail(0, Calc::lines({" Lunch ", " 99.999.999.980.000 E", " -99.999.999.980.00 E",
                                                  "               0,00 =", " ===================="}));
        calc.type(c.options.advanced ? "3\r" : "3+");
        const QString before = calc->txtFita.Text();
        doubleClick(calc, QString::fromUtf8(c.anchor), c.offset);
        if (!c.added) {
            EXPECT_EQ(str(calc->txtFita.Text()), str(before));
            EXPECT_EQ(str(calc->lblVisor[1].Caption()), "001");
            continue;
        }
        EXPECT_EQ(str(calc->txtFita.Text()), str(before + QString::fromUtf8(c.added) + QStringLiteral("\r\n")));
        EXPECT_EQ(str(calc->lblVisor[1].Caption()), "002");
        EXPECT_EQ(calc->PosFita, 0);
        if (c.selected) {
            // The clicked line is highlighted from the clicked word to its end.
            EXPECT_EQ(calc->txtFita.SelStart(), int(before.indexOf(QString::fromUtf8(c.anchor))));
            EXPECT_EQ(str(calc->txtFita.SelText()), c.selected);
        }
        EXPECT_EQ(calc->chkMais.Value, 0);
    }
}

TEST(Reentry, NothingInTimeModeOrWhileEditing) {
    Calc timed;
    timed.type("12+");
    timed->mnuTempo_Click();
    timed->txtFita.replaceTail(0, Calc::lines({"              12,00 +"}));
    const QString tape = timed->txtFita.Text();
    doubleClick(timed, QStringLiteral("12,00"), 1);
    EXPECT_EQ(str(timed->txtFita.Text()), str(tape));

    Calc edited;
    edited.type("12+=");
    edited->injectKey(vk::F2, 0);
    const QString during = edited->txtFita.Text();
    doubleClick(edited, QStringLiteral("12,00"), 1);
    EXPECT_EQ(str(edited->txtFita.Text()), str(during));
}

// A number too long for the entry's 18 characters keeps its whole value.
TEST(Reentry, ALongNumberIsFittedNotCut) {
    Calc calc;
    calc->txtFita.replaceTail(0, Calc::lines({"1.234.567.890.123,45 +", " ===================="}));
    doubleClick(calc, QStringLiteral("1.234"), 0);
    const auto total = calc->valueOf(calc->lblTotal.Caption());
    ASSERT_TRUE(total);
    EXPECT_DOUBLE_EQ(*total, 1234567890123.45);
}

// Positions past 16 bits still find the clicked line.
TEST(Reentry, FarDownALongTape) {
    Calc calc;
    QString tape = calc->txtFita.Text();
    while (tape.size() < 40000) tape += QStringLiteral(" Lunch \r\n");
    tape += QStringLiteral("              12,50 +\r\n");
    calc->txtFita.SetText(tape);
    doubleClick(calc, QStringLiteral("12,50"), 1);
    EXPECT_EQ(calc->txtFita.SelStart(), int(tape.indexOf(QStringLiteral("12,50"))));
    EXPECT_EQ(str(calc->txtFita.SelText()), "12,50 +\r");
    EXPECT_TRUE(calc->txtFita.Text().endsWith(QStringLiteral("              12,50 +\r\n")));
    EXPECT_EQ(calc->txtFita.Text().size(), tape.size() + 23);
}

}  // namespace
