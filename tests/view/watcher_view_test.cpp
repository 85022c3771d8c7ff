// The watcher on the real widgets: a copied column reaches the tape on
// screen in one edit, however many values it holds.
#include "engine/frm_calcula.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_window_system.h"
#include "support/fakes.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using namespace vq;

TEST(WatcherView, ACopiedColumnIsOneEditOfTheTape) {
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
    auto* tape = qobject_cast<QPlainTextEdit*>(view->widgetFor(form.txtFita));
    ASSERT_TRUE(tape);

    int edits = 0;
    QObject::connect(tape->document(), &QTextDocument::contentsChange, tape, [&](int, int, int) { ++edits; });
    QString column;
    for (int i = 1; i <= 300; ++i) column += QString::number(i) + QStringLiteral("\r\n");
    fakes.clipboard.content = column;
    // Whatever phase the title is in, a tick comes within 500 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.txtFita.Text().contains(QStringLiteral(" T\r\n")); }, 2000));
    QTest::qWait(20);

    EXPECT_LE(edits, 2);
    QString onScreen = form.txtFita.Text();
    onScreen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(tape->toPlainText(), onScreen);
    EXPECT_TRUE(onScreen.endsWith(QStringLiteral("          45.150,00 T\n ====================\n")));
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

}  // namespace
