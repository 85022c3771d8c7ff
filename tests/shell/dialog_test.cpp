// A dialog on the fakes, end to end: opened from the main window, typed into,
// its buttons pressed, closed, and its report on the main window's tape.
#include "support/calc.h"
#include "support/demo_form.h"

#include <gtest/gtest.h>

using vq::test::Calc;
using vq::test::frmDemo;

namespace {

void clickOn(vq::Form& form, vq::Control& control) {
    form.mouseDown(control, vq::LeftButton, 0, 0, 0);
    form.mouseUp(control, vq::LeftButton, 0, 0, 0, true);
}

TEST(Dialog, IsTypedIntoPressedAndClosedAndPostsItsBlock) {
    Calc calc;
    calc->Left = 4500;
    calc->Top = 300;
    calc.type("5+3");
    calc.platform.keyboard.state[vq::vk::NumLock] = 0;
    calc.platform.windows.whileModal = [&](vq::Form& up) {
        auto& dialog = static_cast<frmDemo&>(up);
        EXPECT_EQ(dialog.Caption, QStringLiteral(" Demonstração"));
        EXPECT_EQ(dialog.Left, 4500);
        EXPECT_EQ(dialog.Top, 300);
        EXPECT_FALSE(calc->active());
        EXPECT_EQ(dialog.ActiveControl(), &dialog.txtValor);
        for (QChar c : QStringLiteral("12x,5")) dialog.injectChar(c);  // only digits pass
        EXPECT_EQ(dialog.txtValor.Text(), QStringLiteral("125"));
        EXPECT_EQ(calc.platform.keyboard.state[vq::vk::NumLock], 1);
        clickOn(dialog, dialog.optSubtrai);
        clickOn(dialog, dialog.chkDobro);
        dialog.injectKey(vq::vk::Return, 13);  // the Default button: OK
    };
    vq::test::openDemo(calc.form());

    ASSERT_EQ(calc.platform.windows.modalForms.size(), 1u);
    EXPECT_TRUE(calc.tapeBody().endsWith(
        Calc::lines({"               3,00 =", " 002                 ", "               8,00 T",
                     " ====================", "             250,00 -", " ===================="})));
    EXPECT_TRUE(calc->active());
    EXPECT_EQ(calc->ActiveControl(), &calc->txtEntrada);
    calc.type("2+");  // the main window goes on as before
    EXPECT_TRUE(calc.tapeBody().endsWith(Calc::lines({"               2,00 +"})));
}

TEST(Dialog, CancelAndEscapeCloseItWithoutAReport) {
    for (const bool escape : {false, true}) {
        Calc calc;
        calc.type("5+");
        const QString before = calc->txtFita.Text();
        calc.platform.windows.whileModal = [&](vq::Form& up) {
            auto& dialog = static_cast<frmDemo&>(up);
            dialog.injectChar(QLatin1Char('9'));
            if (escape)
                dialog.injectKey(vq::vk::Escape, 27);
            else
                clickOn(dialog, dialog.cmdCancela);
        };
        vq::test::openDemo(calc.form());
        EXPECT_EQ(calc->txtFita.Text(), before);
        EXPECT_TRUE(calc->active());
    }
}

}  // namespace
