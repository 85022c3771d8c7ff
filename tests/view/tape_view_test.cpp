// The tape tools on the real tape widget: editing by the keyboard and
// re-entry by a double-click with the mouse.
#include "view/shown_calculator.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

using namespace vq;

std::string str(const QString& s) { return s.toStdString(); }

QString onScreen(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

class TapeOnScreen : public ::testing::Test, protected test::ShownCalculator {
protected:
    TapeOnScreen() : ShownCalculator("pt_BR") {}

    void SetUp() override {
        ASSERT_TRUE(active);
        tape = widget<QPlainTextEdit>(form.txtFita);
        ASSERT_TRUE(tape);
    }

    QPlainTextEdit* tape = nullptr;
};

TEST_F(TapeOnScreen, F2TypingAndTabLeaveCommentLinesAndTheSeparator) {
    key(Qt::Key_F2);
    ASSERT_FALSE(form.txtFita.Locked);
    EXPECT_EQ(QApplication::focusWidget(), tape);
    EXPECT_EQ(tape->palette().color(QPalette::Base), QColor(255, 255, 255));
    type(QStringLiteral("Lunch 12\rTaxi"));
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
    // A paste takes the typing road: digits and quotes stay out.
    fakes.clipboard.content = QStringLiteral(" 3 \"cab\"");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Tab);

    EXPECT_TRUE(form.txtFita.Locked);
    EXPECT_TRUE(
        tape->toPlainText().endsWith(QStringLiteral("=========\n Lunch \n Taxi  cab \n ====================\n")))
        << str(tape->toPlainText());
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
    EXPECT_EQ(tape->palette().color(QPalette::Base), QColor(255, 192, 128));
    // The Tab moved the focus; it was not typed.
    EXPECT_FALSE(tape->toPlainText().contains(QLatin1Char('\t')));
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(form.txtEntrada));
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

TEST_F(TapeOnScreen, DoubleClickingANumberEntersItAgain) {
    type(QStringLiteral("12,5+7+"));
    const QString before = form.txtFita.Text();
    ASSERT_EQ(str(tape->toPlainText()), str(onScreen(before)));

    // The middle of "12,50" on screen.
    const int at = int(tape->toPlainText().indexOf(QStringLiteral("12,50"))) + 2;
    QTextCursor cursor(tape->document());
    cursor.setPosition(at);
    const QRect r = tape->cursorRect(cursor);
    ASSERT_TRUE(tape->viewport()->rect().contains(r.center()));
    // As the mouse does it: the first click puts the caret, the second comes
    // as the double-click.
    const QPoint point = r.center() + QPoint(2, 0);
    QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tape->viewport(), Qt::LeftButton, {}, point);

    EXPECT_EQ(str(form.txtFita.Text()), str(before + QStringLiteral("              12,50 +\r\n")));
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
    EXPECT_EQ(str(form.lblVisor[1].Caption()), "003");
    EXPECT_EQ(str(form.lblVisor[0].Caption()), "32,00");
    // The widget highlights the clicked line from the number to its end,
    // not the word Qt would pick.
    EXPECT_EQ(str(tape->textCursor().selectedText()), "12,50 +");
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

// A drop, as the window system delivers it; true when the tape took it.
bool drop(QWidget* target, const QString& text, QPoint at) {
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

TEST_F(TapeOnScreen, DroppedTextGoesInOnlyWhileEditingAndAsTyped) {
    EXPECT_TRUE(tape->viewport()->acceptDrops());
    const QString locked = form.txtFita.Text();
    EXPECT_FALSE(drop(tape->viewport(), QStringLiteral("Taxi"), QPoint(5, 5)));
    EXPECT_EQ(str(form.txtFita.Text()), str(locked));

    key(Qt::Key_F2);
    ASSERT_FALSE(form.txtFita.Locked);
    // Let go at the end of the line being typed.
    QTextCursor end(tape->document());
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(drop(tape->viewport(), QStringLiteral("Taxi 12 \"x\"\nBus"), tape->cursorRect(end).center()));
    key(Qt::Key_Tab);
    EXPECT_EQ(str(form.txtFita.Text()),
              str(locked + QStringLiteral(" Taxi  x \r\n Bus \r\n ====================\r\n")));
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
}

// Only where the platform has a selection (X11: run the view tests with
// QT_QPA_PLATFORM=xcb under Xvfb); the offscreen platform has none.
TEST_F(TapeOnScreen, TheMiddleButtonPastesTheSelectionOnlyWhileEditing) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) GTEST_SKIP() << "no selection on this platform";
    clipboard->setText(QStringLiteral("Bus 7\""), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("Bus 7\""));
    const QString locked = form.txtFita.Text();
    QTest::mouseClick(tape->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(str(form.txtFita.Text()), str(locked));

    key(Qt::Key_F2);
    QTextCursor end(tape->document());
    end.movePosition(QTextCursor::End);
    QTest::mouseClick(tape->viewport(), Qt::MiddleButton, {}, tape->cursorRect(end).center());
    key(Qt::Key_Tab);
    EXPECT_EQ(str(form.txtFita.Text()), str(locked + QStringLiteral(" Bus \r\n ====================\r\n")));
}

TEST_F(TapeOnScreen, ADigitTypedOnTheLockedTapeGoesToTheEntryOnce) {
    type(QStringLiteral("5+"));
    const QString before = form.txtFita.Text();
    QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(QApplication::focusWidget(), tape);
    key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), tape);
    type(QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), view->widgetFor(form.txtEntrada));
    EXPECT_EQ(str(form.txtEntrada.Text()), "7");
    EXPECT_EQ(str(form.lblVisor[0].Caption()), "7,00");
    EXPECT_EQ(str(form.txtFita.Text()), str(before));
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(before)));
}

TEST_F(TapeOnScreen, AFoundTextIsSelectedAndScrolledIntoView) {
    QString text = form.txtFita.Text() + QStringLiteral(" Lunch \r\n");
    for (int i = 0; i < 200; ++i) text += QStringLiteral("               1,00 +\r\n");
    form.txtFita.SetText(text);
    view->sync();
    fakes.boxes.inputs.push_back(QStringLiteral("lunch"));
    key(Qt::Key_F3);
    EXPECT_EQ(QApplication::focusWidget(), tape);
    EXPECT_EQ(str(tape->textCursor().selectedText()), "Lunch");
    EXPECT_TRUE(tape->viewport()->rect().intersects(tape->cursorRect()));
    ASSERT_EQ(fakes.boxes.shown.size(), 1u);  // the input box; no "End Search"
}

}  // namespace
