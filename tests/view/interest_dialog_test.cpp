// The interest dialog on real widgets: Ctrl+J on the main window opens it,
// a plan is typed and calculated, and closing it posts the report onto the
// tape widget of the main window.
#include "interest/frm_juro.h"
#include "view/shown_calculator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

TEST(InterestDialogView, CtrlJOpensItAndItsReportLandsOnTheTapeWidget) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);

    // Runs inside the dialog's own event loop.
    bool ran = false;
    QString rate, final;
    QTimer::singleShot(0, [&] {
        FormView* dialog = calc.waitForDialog();
        ASSERT_TRUE(dialog);
        ran = true;
        const auto keys = [&](const char* text) { test::typeAtFocus(dialog, QString::fromLatin1(text)); };
        const auto key = [&](Qt::Key k) { test::keyAtFocus(dialog, k); };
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
    calc.key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(ran);
    EXPECT_EQ(str(rate), "2.655072");
    EXPECT_EQ(str(final), "1,040.00");
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());
    // The keyboard goes back to the main window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(calc.view));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const QString tape = calc.widget<QPlainTextEdit>(calc.form.txtFita)->toPlainText();
    EXPECT_TRUE(tape.contains(QStringLiteral(" CALCULATE===========\n           1,000.00 T\n")));
    EXPECT_TRUE(
        tape.endsWith(QStringLiteral(" 02ª         520.00 =\n               0.00 T\n\n     AMOUNT INTEREST \n"
                                     "             $ 40.00 \n ====================\n")))
        << str(tape.right(200));
}

// Every control of the dialog works from the keyboard: the list opens with
// Alt+Down or F4 and takes typed digits, Space presses Calculate, and the
// arrows walk the two options.
TEST(InterestDialogView, EveryControlWorksFromTheKeyboard) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    QString rate;
    const bool opened = calc.inDialog(Qt::Key_J, Qt::ControlModifier, [&](FormView& dialog) {
        auto& d = static_cast<frmJuro&>(dialog.form());
        const auto keys = [&](const char* text) { test::typeAtFocus(&dialog, QString::fromLatin1(text)); };
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { test::keyAtFocus(&dialog, k, m); };
        auto* list = qobject_cast<QComboBox*>(dialog.widgetFor(d.cbParcelas));
        ASSERT_TRUE(list);
        keys("1000\t100\t");
        ASSERT_EQ(QApplication::focusWidget(), list);
        for (const Qt::Key opener : {Qt::Key_Down, Qt::Key_F4}) {
            key(opener, opener == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 2000)) << opener;
            key(Qt::Key_Escape);  // closes the list, not the dialog
            EXPECT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }, 2000)) << opener;
            EXPECT_TRUE(d.loaded());
            EXPECT_FALSE(d.cbParcelas.DroppedDown);
        }
        keys("12");
        EXPECT_EQ(str(list->currentText()), "12");

        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.widgetFor(d.cmdCalcular));
        key(Qt::Key_Space);
        rate = qobject_cast<QLineEdit*>(dialog.widgetFor(d.txtJuroAp))->text();

        // From the cash price back to the first option, then Right.
        auto* interest = qobject_cast<QRadioButton*>(dialog.widgetFor(d.Option1));
        auto* installment = qobject_cast<QRadioButton*>(dialog.widgetFor(d.Option2));
        d.SetFocus(d.txtValVista);
        dialog.sync();
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), interest);
        key(Qt::Key_Right);
        EXPECT_TRUE(installment->isChecked());
        EXPECT_FALSE(interest->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), dialog.widgetFor(d.txtJuroAp));
        key(Qt::Key_Escape);
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(str(rate), "2.922855");
}

}  // namespace
