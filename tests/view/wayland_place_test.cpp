// Wayland tells a client nothing of where its windows are: the model keeps
// its own place there. The window test needs a compositor (a headless
// weston does) and is skipped on other platforms.
#include "engine/frm_calcula.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_window_system.h"
#include "platform/qt/view_metrics.h"
#include "support/fakes.h"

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
    if (platformReportsPositions(QGuiApplication::platformName()))
        GTEST_SKIP() << "needs a Wayland session";
    test::FakePlatform fakes;
    QtWindowSystem windows;
    fakes.boxes.windows = &windows;
    Services services{fakes.clipboard, fakes.boxes,    fakes.printer, fakes.settings, fakes.files,
                      fakes.processes, fakes.keyboard, fakes.screen,  fakes.clock,    windows,
                      VersionRecord{9, 0, 143}};
    const LocaleText locale = LocaleText::named(QStringLiteral("en_US"));
    frmCalcula form(services, locale);
    form.load();
    form.Left = 1500;
    form.Top = 1200;
    windows.show(form);
    FormView* view = windows.viewOf(form);
    ASSERT_TRUE(view && QTest::qWaitForWindowExposed(view));
    QTest::qWait(300);
    EXPECT_EQ(form.Left, 1500);
    EXPECT_EQ(form.Top, 1200);
}

}  // namespace
