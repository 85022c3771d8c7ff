// Wayland tells a client nothing of where its windows are: the model keeps
// its own place there. The window test needs a compositor (a headless
// weston does) and is skipped on other platforms.
#include "platform/qt/views/view_metrics.h"
#include "view/shown_calculator.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace vq;

TEST(WaylandPlacement, OnlyWaylandPlatformsReportNoPositions) {
    EXPECT_FALSE(platformReportsPositions(u"wayland"));
    EXPECT_FALSE(platformReportsPositions(u"wayland-egl"));
    EXPECT_TRUE(platformReportsPositions(u"xcb"));
    EXPECT_TRUE(platformReportsPositions(u"offscreen"));
}

TEST(WaylandPlacement, TheModelKeepsItsPlace) {
    if (platformReportsPositions(QGuiApplication::platformName())) GTEST_SKIP() << "needs a Wayland session";
    // Loaded first: the load places the window from the settings.
    const auto placed = [](test::ShownCalculator& c) {
        c.form.load();
        c.form.Left = 1500;
        c.form.Top = 1200;
    };
    test::ShownCalculator calc("en_US", test::Wait::None, placed);
    ASSERT_TRUE(calc.view && QTest::qWaitForWindowExposed(calc.view));
    QTest::qWait(300);
    EXPECT_EQ(calc.form.Left, 1500);
    EXPECT_EQ(calc.form.Top, 1200);
}

}  // namespace
