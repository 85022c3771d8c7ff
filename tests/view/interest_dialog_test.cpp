// The interest dialog on real widgets: Ctrl+J on the main window opens it,
// a plan is typed and calculated, and closing it posts the report onto the
// tape widget of the main window.
#include "engine/frm_calcula.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_window_system.h"
#include "support/fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

void keys(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
}
void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

TEST(InterestDialogView, CtrlJOpensItAndItsReportLandsOnTheTapeWidget) {
    test::FakePlatform fakes;
    QtWindowSystem windows;
    fakes.boxes.windows = &windows;
    Services services{fakes.clipboard, fakes.boxes,    fakes.printer, fakes.settings, fakes.files,
                      fakes.processes, fakes.keyboard, fakes.screen,  fakes.clock,    windows,
                      VersionRecord{9, 0, 143}};
    const LocaleText locale = LocaleText::named(QStringLiteral("en_US"));
    frmCalcula form(services, locale);
    form.load();
    windows.show(form);
    FormView* main = windows.viewOf(form);
    ASSERT_TRUE(main && QTest::qWaitForWindowActive(main));

    // Runs inside the dialog's own event loop.
    bool ran = false;
    QString rate, final;
    QTimer::singleShot(0, [&] {
        FormView* dialog = nullptr;
        const auto findDialog = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<FormView*>(w); v && v != main && v->isVisible()) dialog = v;
            return dialog && QApplication::activeWindow() == dialog;
        };
        ASSERT_TRUE(QTest::qWaitFor(findDialog, 5000));
        ran = true;
        EXPECT_EQ(str(dialog->windowTitle()), " Calculate Built-in Interests");
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Tool));
        // Letters are swallowed; "," types the English separator.
        keys("1x000");
        key(Qt::Key_Tab);
        keys("52q0,00");
        key(Qt::Key_Tab);
        key(Qt::Key_Down);  // "02"
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        EXPECT_EQ(str(list->currentText()), "02");
        EXPECT_EQ(list->count(), 49);
        key(Qt::Key_Return);
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* f : fields) {
            if (f->text().contains(QLatin1String("2.655072"))) rate = f->text();
            if (f->text() == QLatin1String("1,040.00")) final = f->text();
        }
        key(Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(ran);
    EXPECT_EQ(str(rate), "2.655072");
    EXPECT_EQ(str(final), "1,040.00");
    EXPECT_TRUE(fakes.boxes.shown.empty());
    // The keyboard goes back to the main window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const QString tape = qobject_cast<QPlainTextEdit*>(main->widgetFor(form.txtFita))->toPlainText();
    EXPECT_TRUE(tape.contains(QStringLiteral(" CALCULATE===========\n           1,000.00 T\n")));
    EXPECT_TRUE(tape.endsWith(QStringLiteral(" 02ª         520.00 =\n               0.00 T\n\n     AMOUNT INTEREST \n"
                                             "             $ 40.00 \n ====================\n")))
        << str(tape.right(200));
}

}  // namespace
