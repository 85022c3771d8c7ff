// The tape tools on the real tape widget: editing by the keyboard and
// re-entry by a double-click with the mouse.
#include "view/shown_calculator.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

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

// A dead key and a letter reach the tape as the letter they compose; an
// input method composes only while the tape is edited, elsewhere keys stay keys.
TEST_F(TapeOnScreen, ComposedLettersAreTypedWhileEditingOnly) {
    const auto takesInputMethod = [this] {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(tape, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    const auto compose = [](const QString& text) {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &composed);
    };
    EXPECT_FALSE(takesInputMethod());

    key(Qt::Key_F2);
    ASSERT_FALSE(form.txtFita.Locked);
    EXPECT_TRUE(takesInputMethod());
    type(QStringLiteral("Caf"));
    compose(QStringLiteral("\u00e9"));
    compose(QStringLiteral("5"));  // a digit stays out, composed or not
    type(QStringLiteral(" S"));
    compose(QStringLiteral("\u00e3o"));
    key(Qt::Key_Tab);

    ASSERT_TRUE(form.txtFita.Locked);
    EXPECT_FALSE(takesInputMethod());
    const QString edited = form.txtFita.Text();
    EXPECT_TRUE(edited.endsWith(QStringLiteral("=========\r\n Caf\u00e9 S\u00e3o \r\n ====================\r\n")))
        << str(edited);
    compose(QStringLiteral("x"));
    EXPECT_EQ(str(form.txtFita.Text()), str(edited));
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(edited)));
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

// Shift with the arrows grows the selection on screen from where it began,
// also from a selection the mouse made, and Backspace takes all of it.
TEST_F(TapeOnScreen, ShiftWithTheArrowsExtendsTheSelectionWhileEditing) {
    key(Qt::Key_F2);
    ASSERT_FALSE(form.txtFita.Locked);
    type(QStringLiteral("Lunch"));
    for (int i = 0; i < 3; ++i) key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(str(tape->textCursor().selectedText()), "nch");
    EXPECT_LT(tape->textCursor().position(), tape->textCursor().anchor());  // the caret at the left end
    key(Qt::Key_Backspace);
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));

    // A selection dragged leftwards with the mouse, from the end to "u".
    type(QStringLiteral("nch"));
    QTextCursor dragged = tape->textCursor();
    dragged.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    tape->setTextCursor(dragged);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(str(tape->textCursor().selectedText()), "unch");
    key(Qt::Key_Backspace);
    key(Qt::Key_Tab);
    EXPECT_TRUE(form.txtFita.Text().endsWith(QStringLiteral("=\r\n L \r\n ====================\r\n")))
        << str(form.txtFita.Text());
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
}

// Page Up and Page Down on a long tape move the view and the caret by what
// the tape shows, locked or while editing, and the tape keeps the keyboard.
TEST_F(TapeOnScreen, PageKeysMoveTheViewAndTheCaretByAPage) {
    QString text = form.txtFita.Text();
    for (int i = 0; i < 500; ++i) text += QStringLiteral(" Lunch %1 \r\n").arg(i, 3, 10, QLatin1Char('0'));
    text += QStringLiteral(" ====================\r\n");
    form.txtFita.SetText(text);
    form.SetFocus(form.txtFita);
    form.txtFita.SetSelStart(0);
    view->sync();
    ASSERT_EQ(QApplication::focusWidget(), tape);
    QScrollBar* bar = tape->verticalScrollBar();
    const int page = form.txtFita.linesPerPage;
    ASSERT_GT(page, 3);
    ASSERT_LT(page, 100);
    const auto caretLine = [&] { return tape->textCursor().blockNumber(); };
    const auto caretShown = [&] { return tape->viewport()->rect().contains(tape->cursorRect().center()); };

    key(Qt::Key_PageDown);
    EXPECT_EQ(caretLine(), page);
    EXPECT_EQ(bar->value(), page);
    key(Qt::Key_PageDown);
    EXPECT_EQ(caretLine(), 2 * page);
    EXPECT_EQ(bar->value(), 2 * page);
    EXPECT_TRUE(caretShown());
    key(Qt::Key_PageUp);
    EXPECT_EQ(caretLine(), page);
    EXPECT_EQ(bar->value(), page);
    EXPECT_EQ(QApplication::focusWidget(), tape);
    EXPECT_TRUE(form.txtFita.Locked);

    // Editing starts at the end; a page up from there moves the view up with it.
    key(Qt::Key_F2);
    ASSERT_FALSE(form.txtFita.Locked);
    const int endLine = caretLine(), endValue = bar->value();
    key(Qt::Key_PageUp);
    EXPECT_EQ(caretLine(), endLine - page);
    EXPECT_EQ(bar->value(), endValue - page);
    EXPECT_TRUE(caretShown());
    key(Qt::Key_PageDown);
    EXPECT_EQ(caretLine(), endLine);
    EXPECT_EQ(QApplication::focusWidget(), tape);
    EXPECT_FALSE(form.txtFita.Locked);
    EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
}

// Paints of one widget, counted while the object lives.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* w) : widget(w) { w->installEventFilter(this); }
    ~PaintCount() override { widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    QWidget* widget;
    int paints = 0;
};

// The scroll bar is drawn again when its slider moves, not for every line
// added: on a long tape the slider stays at the bottom, at its least length.
TEST_F(TapeOnScreen, TheScrollBarRepaintsOnlyWhenItsSliderMoves) {
    QScrollBar* bar = tape->verticalScrollBar();
    QApplication::processEvents();
    const auto paintsOfBar = [&](const std::function<void()>& step) {
        PaintCount count(bar);
        step();
        QApplication::processEvents();
        EXPECT_EQ(str(tape->toPlainText()), str(onScreen(form.txtFita.Text())));
        return count.paints;
    };
    // A tape a little longer than the view: each line shortens the slider.
    QString text = form.txtFita.Text();
    for (int i = 0; i < form.txtFita.linesPerPage; ++i) text += QStringLiteral("               1,00 +\r\n");
    form.txtFita.SetText(text);
    view->sync();
    QApplication::processEvents();
    EXPECT_GT(paintsOfBar([&] { type(QStringLiteral("5+")); }), 0);

    for (int i = 0; i < 300; ++i) text += QStringLiteral("               1,00 +\r\n");
    form.txtFita.SetText(text);
    view->sync();
    QApplication::processEvents();
    for (const char* keys : {"7+", "8=", "12*3="}) {
        SCOPED_TRACE(keys);
        const int before = bar->value();
        EXPECT_EQ(paintsOfBar([&] { type(QString::fromLatin1(keys)); }), 0);
        EXPECT_GT(bar->value(), before);
    }
    // Moving up the tape moves the slider.
    EXPECT_GT(paintsOfBar([&] {
                  key(Qt::Key_Up);
                  key(Qt::Key_PageUp);
              }),
              0);
    EXPECT_LT(bar->value(), bar->maximum());
}

QWheelEvent wheel(Qt::KeyboardModifiers modifiers) {
    return QWheelEvent(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                       Qt::NoScrollPhase, false);
}

// The tape never zooms: Ctrl with the wheel leaves its font, so its lines
// stay whole; the wheel alone still scrolls.
TEST_F(TapeOnScreen, CtrlWithTheWheelDoesNotZoom) {
    QString text = form.txtFita.Text();
    for (int i = 0; i < 100; ++i) text += QStringLiteral("               1,00 +\r\n");
    form.txtFita.SetText(text);
    view->sync();
    const QFont font = tape->font();
    QScrollBar* bar = tape->verticalScrollBar();
    bar->setValue(0);
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "editing");
        if (!locked) form.txtFita.Locked = false;  // as an edit leaves it, without the closing rules
        QWheelEvent zoom = wheel(Qt::ControlModifier);
        QCoreApplication::sendEvent(tape->viewport(), &zoom);
        EXPECT_EQ(tape->font(), font);
        EXPECT_EQ(bar->value(), 0);
    }
    form.txtFita.Locked = true;
    QWheelEvent scroll = wheel(Qt::NoModifier);
    QCoreApplication::sendEvent(tape->viewport(), &scroll);
    EXPECT_GT(bar->value(), 0);
}

// A day's tape restored at start-up goes into the tape before the window
// first shows; the first frame shows its last lines, the view at the bottom,
// and a line added then is shown too.
TEST(RestoredTapeOnScreen, TheFirstFrameShowsItsLastLines) {
    QByteArray tape = " 21/12/2024 =========\r\n";
    for (int i = 0; i < 1000; ++i)
        tape += QStringLiteral("             %1,00 +\r\n").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
    const QByteArray record = "\"21/12/2024\",\"" + tape + "\",\"0\",\"+\",\"0\",\"0\",\"999\"\r\n";
    test::ShownCalculator calc("pt_BR", test::Wait::Active, [&](test::ShownCalculator& c) {
        c.fakes.files.files.insert(QStringLiteral("calculadora.fita"), record);
    });
    ASSERT_TRUE(calc.active);
    auto* edit = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    ASSERT_TRUE(edit);
    ASSERT_GT(edit->document()->blockCount(), 1000);
    EXPECT_EQ(str(edit->toPlainText()), str(onScreen(calc.form.txtFita.Text())));
    QApplication::processEvents();
    const QScrollBar* bar = edit->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    const auto shown = [&](const QTextBlock& b) {
        QTextCursor at(b);
        return edit->viewport()->rect().contains(edit->cursorRect(at).center());
    };
    const QTextBlock last = edit->document()->findBlock(int(edit->toPlainText().lastIndexOf(QStringLiteral("999,00"))));
    EXPECT_TRUE(shown(last));
    EXPECT_FALSE(shown(edit->document()->firstBlock()));
    calc.type(QStringLiteral("5+"));
    EXPECT_EQ(str(edit->toPlainText()), str(onScreen(calc.form.txtFita.Text())));
    const QTextBlock added =
        edit->document()->findBlock(int(edit->toPlainText().lastIndexOf(QStringLiteral("5,00 +"))));
    EXPECT_GT(added.blockNumber(), last.blockNumber());
    EXPECT_TRUE(shown(added));
}

}  // namespace
