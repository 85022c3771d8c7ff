// The date dialog on real widgets: F5 on the main window opens it through
// the real window service, Qt keys type into its fields, a button computes,
// Escape closes it, and the report shows on the main window's tape widget.
#include "dates/frm_data.h"
#include "view/shown_calculator.h"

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

TEST(DateDialogView, F5TwoDatesAButtonAndEscapePostTheReport) {
    test::ShownCalculator calc("en_GB");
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
        test::typeAtFocus(window, QStringLiteral("01032023"));
        test::keyAtFocus(window, Qt::Key_Tab);
        test::typeAtFocus(window, QStringLiteral("01032024"));
        test::keyAtFocus(window, Qt::Key_Return);  // Years, the default button
        initialShown = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtData[0]))->text();
        finalShown = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtData[1]))->text();
        yearsShown = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtAnos))->text();
        labelShown = qobject_cast<QLabel*>(window->widgetFor(dialog.lblData[1]))->text();
        leapShown = window->widgetFor(dialog.lblBissextos)->isVisible();
        test::keyAtFocus(window, Qt::Key_Escape);
        if (dialog.loaded()) {
            ADD_FAILURE() << "Escape left the dialog open";
            calc.windows.close(dialog);
        }
    });
    calc.key(Qt::Key_F5);

    ASSERT_TRUE(ran) << "F5 opened no dialog";
    // The fields on screen are the models' texts, never a widget's own editing.
    EXPECT_EQ(str(initialShown), "01/03/2023");
    EXPECT_EQ(str(finalShown), "01/03/2024");
    EXPECT_EQ(str(yearsShown), "1");
    EXPECT_EQ(str(labelShown), "Friday");
    EXPECT_TRUE(leapShown);
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());

    const QString tape = qobject_cast<QPlainTextEdit*>(calc.view->widgetFor(calc.form.txtFita))->toPlainText();
    EXPECT_TRUE(
        tape.endsWith(QStringLiteral("       [01/03/2024]- \n"
                                     "       [01/03/2023]= \n"
                                     "            years: 1 \n"
                                     " ====================\n")))
        << str(tape);
    // The main window has the keyboard again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == calc.view; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), calc.view->widgetFor(calc.form.txtEntrada));
}

// The dialog's key filter drops the Space character, yet Space on a
// focused span button presses it.
TEST(DateDialogView, SpacePressesTheFocusedButton) {
    test::ShownCalculator calc("en_GB");
    ASSERT_TRUE(calc.active);
    QString months;
    const bool opened = calc.inDialog(Qt::Key_F5, Qt::NoModifier, [&](FormView& dialog) {
        auto& d = static_cast<frmData&>(dialog.form());
        test::typeAtFocus(&dialog, QStringLiteral("01032023\t01032024"));
        for (int i = 0; i < 6; ++i) test::keyAtFocus(&dialog, Qt::Key_Tab);  // the spans, Years, Months
        ASSERT_EQ(QApplication::focusWidget(), dialog.widgetFor(d.cmdCalcula[1]));
        test::keyAtFocus(&dialog, Qt::Key_Space);
        months = qobject_cast<QLineEdit*>(dialog.widgetFor(d.txtMeses))->text();
        test::keyAtFocus(&dialog, Qt::Key_Escape);
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(str(months), "12");
}

// Shift with the arrows selects on screen from where the selection began,
// the caret at its left end, and Backspace gives the selection back to the mask.
TEST(DateDialogView, ShiftWithTheArrowsExtendsTheSelectionInADateField) {
    test::ShownCalculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    bool ran = false;
    QString selected, afterBackspace, retyped;
    int caret = -1;
    QTimer::singleShot(0, [&] {
        auto* window = static_cast<FormView*>(calc.windows.activeWindow());
        if (!window || window == calc.view) return;
        ran = true;
        auto& dialog = static_cast<frmData&>(window->form());
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            ADD_FAILURE() << "the dialog never became active";
        auto* field = qobject_cast<QLineEdit*>(window->widgetFor(dialog.txtData[0]));
        test::typeAtFocus(window, QStringLiteral("31122000"));
        for (int i = 0; i < 3; ++i) test::keyAtFocus(window, Qt::Key_Left, Qt::ShiftModifier);
        selected = field->selectedText();
        caret = field->cursorPosition();
        test::keyAtFocus(window, Qt::Key_Backspace);
        afterBackspace = field->text();
        test::typeAtFocus(window, QStringLiteral("024"));
        retyped = field->text();
        test::keyAtFocus(window, Qt::Key_Escape);
        if (dialog.loaded()) {
            ADD_FAILURE() << "Escape left the dialog open";
            calc.windows.close(dialog);
        }
    });
    calc.key(Qt::Key_F5);
    ASSERT_TRUE(ran) << "F5 opened no dialog";
    EXPECT_EQ(str(selected), "000");
    EXPECT_EQ(caret, 7);
    EXPECT_EQ(str(afterBackspace), "31/12/2___");
    EXPECT_EQ(str(retyped), "31/12/2024");
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());
}

}  // namespace
