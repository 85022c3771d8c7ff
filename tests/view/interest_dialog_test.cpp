// The interest dialog on real widgets: Ctrl+J on the main window opens it,
// a plan is typed and calculated, and closing it posts the report onto the
// tape widget of the main window.
#include "view/shown_calculator.h"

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

}  // namespace
