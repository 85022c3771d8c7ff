// Time mode on the real widgets.
#include "engine/frm_calcula.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_window_system.h"
#include "support/fakes.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Time mode shows its display over the value display, in the same place.
TEST(TimeModeView, TheTimeDisplayLiesInFront) {
    test::FakePlatform fakes;
    QtWindowSystem windows;
    Services services{fakes.clipboard, fakes.boxes,    fakes.printer, fakes.settings, fakes.files,
                      fakes.processes, fakes.keyboard, fakes.screen,  fakes.clock,    windows,
                      VersionRecord{9, 0, 143}};
    fakes.boxes.windows = &windows;
    const LocaleText locale = LocaleText::named(QStringLiteral("pt_BR"));
    frmCalcula form(services, locale);
    form.load();
    windows.show(form);
    FormView* view = windows.viewOf(form);
    ASSERT_TRUE(view && QTest::qWaitForWindowActive(view));
    QWidget* value = view->widgetFor(form.lblVisor[0]);
    QWidget* time = view->widgetFor(form.lblVisor[2]);
    ASSERT_TRUE(value && time);
    const QPoint middle = value->mapTo(view, value->rect().center());
    EXPECT_EQ(view->childAt(middle), value);

    form.mnuTempo_Click();
    view->sync();
    EXPECT_EQ(time->geometry(), value->geometry());
    EXPECT_EQ(view->childAt(middle), time);
    form.mnuTempo_Click();
    view->sync();
    EXPECT_EQ(view->childAt(middle), value);
}

}  // namespace
