// The Enter modes and the routing of keys and mouse to the commands.
#include "support/calc.h"

#include <gtest/gtest.h>

using vq::test::Calc;

namespace {

// The mode is stored in the settings either way, but the notice belongs to a choice made in the
// open window. A start in Advanced mode saves True and shows nothing.
TEST(EnterModes, AdvancedNoticeOnlyWhileVisible) {
    Calc calc({"pt_BR", true});  // chosen before the window showed: no notice
    EXPECT_TRUE(calc.platform.boxes.shown.empty());
    EXPECT_EQ(calc.platform.settings.values.value("VQ/Configura/CalcEnter2"), QStringLiteral("True"));

    calc->mnuEnter_Click();
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    const auto& box = calc.platform.boxes.shown[0];
    EXPECT_EQ(box.title, QStringLiteral(" Aviso"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral(
        "Você acabou de configurar a calculadora para SOMAR quando a tecla 'ENTER' for acionada.\r\rPara obter")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("\r\r==> ATENÇÃO:\rAs Teclas + (somar)")));
    EXPECT_EQ(box.icon, vq::MsgIcon::Information);

    // Going back to the traditional mode gives no notice, so the count stays at the one box from
    // before. The + key also returns to its small size; in Advanced mode it is 705 high, as the
    // next test shows.
    calc->mnuIgual_Click();
    EXPECT_EQ(calc.platform.boxes.shown.size(), 1u);
    EXPECT_EQ(calc.platform.settings.values.value("VQ/Configura/CalcEnter2"), QStringLiteral("False"));
    EXPECT_EQ(calc->chkMais.Caption, QStringLiteral("+"));
    EXPECT_EQ(calc->chkMais.Top, 1380);
    EXPECT_EQ(calc->chkMais.Height, 315);
    EXPECT_TRUE(calc->mnuIgual.Checked);
    EXPECT_FALSE(calc->mnuEnter.Checked);
}

TEST(EnterModes, EnglishNotice) {
    Calc calc({"en_US"});
    calc->mnuEnter_Click();
    ASSERT_EQ(calc.platform.boxes.shown.size(), 1u);
    EXPECT_EQ(calc.platform.boxes.shown[0].title, QStringLiteral(" Notify"));
    EXPECT_TRUE(calc.platform.boxes.shown[0].text.endsWith(QStringLiteral("press 'ENTER'.")));
    EXPECT_EQ(calc->chkMais.Height, 705);
}

// In Advanced mode the NumLock key works as a total key. Pressing it would also switch the lock
// off, so the handler has to turn it on again in both modes.
TEST(Routing, NumLockTotalsInAdvancedModeAndStaysOn) {
    Calc calc({"pt_BR", true});
    calc.type("5\r3");
    calc->injectKey(vq::vk::NumLock, 0);
    EXPECT_TRUE(calc.tapeBody().endsWith(QStringLiteral("               8,00 T\r\n ====================\r\n")));
    EXPECT_EQ(calc.platform.keyboard.state[vq::vk::NumLock], 1);

    Calc traditional;
    traditional.type("5+3");
    // Starts with the lock off, so that the 1 below can only come from the handler. The 3 stays in
    // the entry and no total is written.
    traditional.platform.keyboard.state[vq::vk::NumLock] = 0;
    traditional->injectKey(vq::vk::NumLock, 0);
    EXPECT_EQ(traditional.tapeBody(), Calc::lines({"               5,00 +"}));
    EXPECT_EQ(traditional.platform.keyboard.state[vq::vk::NumLock], 1);
}

TEST(Routing, EscapeClosesTheWindow) {
    Calc calc;
    // With the focus in the tape, Escape has to reach the window and not stop at the control.
    calc->SetFocus(calc->txtFita);
    calc.platform.boxes.answers.push_back(vq::MsgResult::No);  // the day's about box
    calc->injectKey(vq::vk::Escape, 27);
    // Exactly one close: the box on the way out must not lead to a second.
    EXPECT_EQ(calc.platform.windows.closes, 1);
}

// The key that moves the focus must not be lost on the way: the 7 arrives in the entry and shows
// in the display.
TEST(Routing, TypingInTheTapeGoesToTheEntry) {
    Calc calc;
    calc->SetFocus(calc->txtFita);
    calc.type("7");
    EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
    EXPECT_EQ(calc->lblVisor[0].Caption(), QStringLiteral("7,00"));
}

// The second Tab would normally go on to the next control. Here it must stay, and neither Tab may
// change the 12 already typed.
TEST(Routing, TabLeadsFromTheTapeToTheEntryAndNoFurther) {
    Calc calc;
    calc.type("12");
    calc->SetFocus(calc->txtFita);
    calc->injectKey(vq::vk::Tab, 9);
    EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
    calc->injectKey(vq::vk::Tab, 9);
    EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
    EXPECT_EQ(calc->txtEntrada.Text(), QStringLiteral("12"));
}

TEST(Routing, NavigationKeysMoveToAndStayInTheTape) {
    Calc calc;
    calc->injectKey(vq::vk::Up, 0);  // the entry hands them to the tape
    EXPECT_EQ(calc->ActiveControl(), &calc->txtFita);
    // Once in the tape these keys only move the caret, so none of them may send the focus back to
    // the entry, as typing a digit does.
    for (int key : {vq::vk::Up, vq::vk::Down, vq::vk::PageUp, vq::vk::PageDown, vq::vk::Home, vq::vk::End}) {
        calc->injectKey(key, 0);
        EXPECT_EQ(calc->ActiveControl(), &calc->txtFita) << key;
    }
}

TEST(Routing, PopupMenuFromLabelAndRightClickOnDisplays) {
    Calc calc;
    // The command that the test's popup menu picks when it opens.
    calc.platform.windows.choice = &calc->mnuDecimal;
    calc->lblMenu_Click();
    EXPECT_EQ(calc.platform.windows.popups, 1);
    EXPECT_FALSE(calc->mnuDecimal.Checked);  // the chosen command ran
    // From here on the menu opens and nothing is chosen, so the clicks only count popups.
    calc.platform.windows.choice = nullptr;
    for (int i = 0; i < 3; ++i) calc->lblVisor[i].MouseUp(vq::RightButton, 0, 0, 0);
    calc->lblVisor[0].MouseUp(vq::LeftButton, 0, 0, 0);
    // One popup from the label and three from the right clicks; the left click adds none.
    EXPECT_EQ(calc.platform.windows.popups, 4);
}

}  // namespace
