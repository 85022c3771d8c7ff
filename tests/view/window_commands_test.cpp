// The window commands on a real window: on top without the window going
// away, and the keypad's band taken off the window, not off the tape.
#include "view/shown_calculator.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace vq;

// Each test waits for the window as it needs it.
struct Shown : test::ShownCalculator {
    Shown() : ShownCalculator("pt_BR", test::Wait::None) {}
};

TEST(WindowCommands, AlwaysOnTopTogglesOnTheShownWindow) {
    Shown s;
    ASSERT_TRUE(s.view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.view));
    // On by default, from the window's start.
    EXPECT_TRUE(s.view->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    s.form.mnuVisivel_Click();
    EXPECT_FALSE(s.form.mnuVisivel.Checked);
    EXPECT_FALSE(s.view->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(s.view->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(s.view->isVisible());
    s.form.mnuVisivel_Click();
    EXPECT_TRUE(s.view->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(s.view->isVisible());
}

TEST(WindowCommands, TheKeypadsBandComesOffTheWindowNotTheTape) {
    Shown s;
    ASSERT_TRUE(s.view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.view));
    auto* tape = qobject_cast<QPlainTextEdit*>(s.view->widgetFor(s.form.txtFita));
    ASSERT_TRUE(tape);
    const int windowHeight = s.view->height(), tapeHeight = tape->height(), width = s.view->width();
    s.form.mnuOcultar_Click();
    s.view->sync();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.view->height(), windowHeight - 119);  // 1785 twips
    EXPECT_EQ(tape->height(), tapeHeight);
    EXPECT_EQ(s.view->width(), width);
    s.form.mnuOcultar_Click();
    s.view->sync();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.view->height(), windowHeight);
    EXPECT_EQ(tape->height(), tapeHeight);
}

// Another application's window coming in front and going again is no
// activation of the program's own.
TEST(WindowCommands, SwitchingApplicationsNeitherDeactivatesNorActivates) {
    Shown s;
    ASSERT_TRUE(s.view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.view));
    const int clears = s.fakes.clipboard.clears;
    QEvent out(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(s.view, &out);
    EXPECT_TRUE(s.form.active());
    EXPECT_TRUE(s.form.Timer1.Enabled);
    QEvent in(QEvent::WindowActivate);
    QCoreApplication::sendEvent(s.view, &in);
    EXPECT_EQ(s.fakes.clipboard.clears, clears);
}

}  // namespace
