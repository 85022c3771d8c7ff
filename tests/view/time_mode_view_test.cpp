// Time mode on the real widgets.
#include "view/shown_calculator.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Time mode shows its display over the value display, in the same place.
TEST(TimeModeView, TheTimeDisplayLiesInFront) {
    test::ShownCalculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    QWidget* value = calc.widget(calc.form.lblVisor[0]);
    QWidget* time = calc.widget(calc.form.lblVisor[2]);
    ASSERT_TRUE(value && time);
    const QPoint middle = value->mapTo(calc.view, value->rect().center());
    EXPECT_EQ(calc.view->childAt(middle), value);

    calc.form.mnuTempo_Click();
    calc.view->sync();
    EXPECT_EQ(time->geometry(), value->geometry());
    EXPECT_EQ(calc.view->childAt(middle), time);
    calc.form.mnuTempo_Click();
    calc.view->sync();
    EXPECT_EQ(calc.view->childAt(middle), value);
}

}  // namespace
