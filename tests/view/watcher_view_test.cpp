// The watcher on the real widgets: a copied column reaches the tape on
// screen in one edit, however many values it holds.
#include "view/shown_calculator.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using namespace vq;

TEST(WatcherView, ACopiedColumnIsOneEditOfTheTape) {
    test::ShownCalculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    ASSERT_TRUE(tape);

    int edits = 0;
    QObject::connect(tape->document(), &QTextDocument::contentsChange, tape, [&](int, int, int) { ++edits; });
    QString column;
    for (int i = 1; i <= 300; ++i) column += QString::number(i) + QStringLiteral("\r\n");
    calc.fakes.clipboard.content = column;
    // Whatever phase the title is in, a tick comes within 500 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calc.form.txtFita.Text().contains(QStringLiteral(" T\r\n")); }, 2000));
    QTest::qWait(20);

    EXPECT_LE(edits, 2);
    QString onScreen = calc.form.txtFita.Text();
    onScreen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(tape->toPlainText(), onScreen);
    EXPECT_TRUE(onScreen.endsWith(QStringLiteral("          45.150,00 T\n ====================\n")));
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());
}

// A number taken on the clipboard's change notice, between two ticks, is on
// screen at once: the notice is no input of the window, and the next tick may
// be half a second off (the title's hold) and bring only the title up to date.
TEST(WatcherView, ANumberTakenOnTheChangeNoticeIsShownAtOnce) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    ASSERT_TRUE(tape);
    const QString title = calc.form.Caption;
    ASSERT_TRUE(QTest::qWaitFor([&] { return calc.form.Caption != title; }, 1000));

    calc.fakes.clipboard.content = QStringLiteral("15");
    calc.fakes.clipboard.changed();
    ASSERT_TRUE(calc.form.txtFita.Text().contains(QStringLiteral("15.00 +")));
    QString onScreen = calc.form.txtFita.Text();
    onScreen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(tape->toPlainText(), onScreen);
}

}  // namespace
