// The date dialog on real widgets: F5 on the main window opens it through
// the real window service, Qt keys type into its fields, a button computes,
// Escape closes it, and the report shows on the main window's tape widget.
#include "dates/frm_data.h"
#include "engine/frm_calcula.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_window_system.h"
#include "support/fakes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

// frmCalcula shown by the real window service over the fake platform.
struct ShownCalculator {
    explicit ShownCalculator(const char* localeName)
        : services{fakes.clipboard, fakes.boxes,    fakes.printer, fakes.settings, fakes.files, fakes.processes,
                   fakes.keyboard,  fakes.screen,   fakes.clock,   windows,        VersionRecord{9, 0, 143}},
          locale(LocaleText::named(QString::fromLatin1(localeName))), form(services, locale) {
        fakes.boxes.windows = &windows;
        form.load();
        windows.show(form);
        view = windows.viewOf(form);
        active = view && QTest::qWaitForWindowActive(view);
    }
    // Keys go where the keyboard sends them: to the widget with Qt's focus.
    static void key(Qt::Key k, QWidget* fallback) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : fallback, k);
    }
    static void keys(const char* digits, QWidget* fallback) {
        for (const char* d = digits; *d; ++d) key(Qt::Key(Qt::Key_0 + (*d - '0')), fallback);
    }

    test::FakePlatform fakes;
    QtWindowSystem windows;
    Services services;
    LocaleText locale;
    frmCalcula form;
    FormView* view = nullptr;
    bool active = false;
};

TEST(DateDialogView, F5TwoDatesAButtonAndEscapePostTheReport) {
    ShownCalculator calc("en_GB");
    ASSERT_TRUE(calc.active);

    bool ran = false;
    QString initialShown, finalShown, yearsShown, labelShown;
    bool leapShown = false;
    // Runs inside the dialog's own event loop, which F5 enters.
    QTimer::singleShot(0, [&] {
        auto* window = static_cast<FormView*>(calc.windows.activeWindow());
        if (!window || window == calc.view) return;  // no dialog up: the test fails below
        ran = true;
        auto& dialog = static_cast<frmData&>(window->form());
        // A tool window counts as active while its parent is: wait for the keyboard itself.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            ADD_FAILURE() << "the dialog never became active";
        EXPECT_EQ(QApplication::focusWidget(), window->widgetFor(dialog.txtData[0]));
        ShownCalculator::keys("01032023", window);
        ShownCalculator::key(Qt::Key_Tab, window);
        ShownCalculator::keys("01032024", window);
        ShownCalculator::key(Qt::Key_Return, window);  // Years, the default button
        initialShown = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtData[0]))->text();
        finalShown = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtData[1]))->text();
        yearsShown = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtAnos))->text();
        labelShown = qobject_cast<QLabel*>(window->widgetFor(dialog.lblData[1]))->text();
        leapShown = window->widgetFor(dialog.lblBissextos)->isVisible();
        ShownCalculator::key(Qt::Key_Escape, window);
        if (dialog.loaded()) {
            ADD_FAILURE() << "Escape left the dialog open";
            calc.windows.close(dialog);
        }
    });
    ShownCalculator::key(Qt::Key_F5, calc.view);

    ASSERT_TRUE(ran) << "F5 opened no dialog";
    // The fields on screen are the models' texts, never a widget's own editing.
    EXPECT_EQ(str(initialShown), "01/03/2023");
    EXPECT_EQ(str(finalShown), "01/03/2024");
    EXPECT_EQ(str(yearsShown), "1");
    EXPECT_EQ(str(labelShown), "Friday");
    EXPECT_TRUE(leapShown);
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());

    const QString tape = qobject_cast<QPlainTextEdit*>(calc.view->widgetFor(calc.form.txtFita))->toPlainText();
    EXPECT_TRUE(tape.endsWith(QStringLiteral("       [01/03/2024]- \n"
                                             "       [01/03/2023]= \n"
                                             "            years: 1 \n"
                                             " ====================\n")))
        << str(tape);
    // The main window has the keyboard again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == calc.view; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), calc.view->widgetFor(calc.form.txtEntrada));
}

}  // namespace
