// The real main window on real widgets: Qt key and mouse events in, the
// widgets' texts out, compared with what the model holds.
#include "platform/line_ends.h"
#include "platform/qt/services/qt_services.h"
#include "support/demo_form.h"
#include "view/shown_calculator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace vq;

// Sends key and mouse events to the shown calculator window and checks its widgets' text, look,
// focus and edits against the form behind them. A test builds a Calculator: its form is the model,
// its view holds the widgets, and its fakes supply settings and box answers. Each test stops
// unless the window became active, since typed keys follow the focus. Where a test sets the tape
// or calls a form command itself, it calls view->sync() before looking at the widgets. Popups and
// modal windows are examined from a zero-delay timer, queued beforehand so that it fires while
// they are up.
std::string str(const QString& s) { return s.toStdString(); }

// The application's own idea of its active window, which key events follow;
// activation arrives as a window-system event, after timers already due.
bool waitActive(QWidget* window) {
    // A window that never becomes active costs two seconds and a false result, not a hang.
    QDeadlineTimer deadline(2000);
    // Activation is itself an event, so the loop must run the event queue while it polls; a plain
    // sleep would never see it arrive.
    while (QApplication::activeWindow() != window && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QApplication::activeWindow() == window;
}

// Cents mode is a setting the form's load reads.
void centsMode(test::ShownCalculator& c) {
    // Must be stored before the form loads, so Calculator does it in the callback it hands to its
    // base, not after construction. The value is the text "False", not a bool.
    c.fakes.settings.values.insert(QStringLiteral("VQ/Configura/Decimal"), QStringLiteral("False"));
}

// Pairs what a widget shows with what the model holds, both in the same line-break form, so that a
// test can compare them directly.
struct Calculator : test::ShownCalculator {
    explicit Calculator(const char* localeName, bool cents = false)
        : ShownCalculator(localeName, test::Wait::Active, [cents](ShownCalculator& c) {
              if (cents) centsMode(c);
          }) {}

    QString display() const { return widget<QLabel>(form.lblVisor[0])->text(); }
    QString tapeOnScreen() const { return widget<QPlainTextEdit>(form.txtFita)->toPlainText(); }
    // On screen every line break is one: a CR LF, or a lone CR or LF.
    static QString onScreen(const QString& text) { return toSystemLineEnds(text); }
    // The model's tape breaks lines with CR LF while the widget's plain text has a single LF, so
    // the raw strings would differ at each line.
    QString tapeInModel() const { return onScreen(form.txtFita.Text()); }
    // SelStart counts CR and LF separately, the widget's cursor counts a break once. Converting
    // just the text before the caret gives the screen position: after "ab\r\n" the model says 4
    // and this returns 3.
    int caretInModelOnScreen() const { return int(onScreen(form.txtFita.Text().left(form.txtFita.SelStart())).size()); }
};

// With the modifiers defaulted, {Qt::Key_1} in a case table is a plain key press.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST(FormView, TypedKeysReachTheModelAndItsDisplay) {
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    struct Case {
        const char* name;
        const char* locale;
        bool cents;
        std::vector<Stroke> keys;
        const char* display;
    };
    // Outside cents mode whole digits get zero decimals, so 1 2 3 and a backspace leave 12,00. In
    // cents mode the last two digits are the decimals, so 1 2 3 4 reads 12,34 with no separator
    // typed.
    const Case cases[] = {
        {"comma decimal", "pt_BR", false, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Comma}, {Qt::Key_5}}, "12,50"},
        {"cents mode", "pt_BR", true, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}}, "12,34"},
        {"period decimal", "en_US", false, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Period}, {Qt::Key_5}}, "12.50"},
        // The keypad's decimal key types "." on most layouts, whatever the locale.
        {"numeric keypad",
         "pt_BR",
         false,
         {{Qt::Key_1, pad}, {Qt::Key_2, pad}, {Qt::Key_Period, pad}, {Qt::Key_5, pad}},
         "12,50"},
        {"keypad operators and Enter",
         "en_US",
         false,
         {{Qt::Key_6, pad}, {Qt::Key_Asterisk, pad}, {Qt::Key_7, pad}, {Qt::Key_Enter, pad}},
         "42.00"},
        {"backspace", "pt_BR", false, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_Backspace}}, "12,00"},
        {"ctrl+a negates", "pt_BR", false, {{Qt::Key_5}, {Qt::Key_A, Qt::ControlModifier}}, "-5,00"},
        {"a total below zero", "pt_BR", false, {{Qt::Key_7}, {Qt::Key_Minus}, {Qt::Key_8}, {Qt::Key_Equal}}, "-1,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so no entry or tape line carries over from the one before.
        Calculator calc(c.locale, c.cents);
        ASSERT_TRUE(calc.active);
        // The hidden entry field is written for a screen reader.
        const test::ScreenReader listening;
        // The entry field lies outside the client area and still holds the focus.
        EXPECT_EQ(QApplication::focusWidget(), calc.view->widgetFor(calc.form.txtEntrada));
        for (const Stroke& s : c.keys) calc.key(s.key, s.modifiers);
        EXPECT_EQ(str(calc.display()), c.display);
        EXPECT_EQ(str(calc.display()), str(calc.form.lblVisor[0].Caption()));
        // Its own editing never ran: the line edit shows the model's text.
        EXPECT_EQ(str(calc.widget<QLineEdit>(calc.form.txtEntrada)->text()), str(calc.form.txtEntrada.Text()));
        // The ink follows the sign on the display: -1,00 from 7 - 8 must be red, 12,50 blue.
        const QColor ink = calc.display().contains(QLatin1Char('-')) ? QColor(255, 0, 0) : QColor(0, 0, 255);
        EXPECT_EQ(calc.widget<QLabel>(calc.form.lblVisor[0])->palette().color(QPalette::WindowText), ink);
        EXPECT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));
    }
}

TEST(FormView, KeypadButtonsWorkByMouseAndShowOnlyTheModelsState) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    calc.click(calc.form.chkNum[7]);
    EXPECT_EQ(str(calc.display()), "7,00");
    auto* seven = calc.widget<QPushButton>(calc.form.chkNum[7]);
    // The click has typed its digit, yet the button must keep neither a pressed nor a checked
    // state of its own; both follow the model.
    EXPECT_FALSE(seven->isDown());
    EXPECT_FALSE(seven->isChecked());

    calc.click(calc.form.chkMais);
    calc.click(calc.form.chkNum[2]);
    calc.click(calc.form.chkIgual);
    EXPECT_EQ(str(calc.display()), "9,00");
    EXPECT_TRUE(calc.tapeInModel().contains(QLatin1String("9,00 T")));
    EXPECT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));

    // A typed digit holds its key down until the key comes up.
    QWidget* target = QApplication::focusWidget();
    // Press and release are sent apart so that the state in between can be seen. They go to the
    // focus widget, not to the button that shows them.
    QTest::keyPress(target, Qt::Key_4);
    EXPECT_TRUE(calc.widget<QPushButton>(calc.form.chkNum[4])->isDown());
    QTest::keyRelease(target, Qt::Key_4);
    EXPECT_FALSE(calc.widget<QPushButton>(calc.form.chkNum[4])->isDown());

    // Its look is drawn from the next frame on: a key up again by then draws
    // nothing, one still held draws pressed, then released at its key-up.
    struct PaintCount : QObject {
        std::vector<bool> downs;
        // Notes whether the button was down at each paint, and returns false so that the button
        // still gets the event and paints itself.
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Paint) downs.push_back(static_cast<QPushButton*>(watched)->isDown());
            return false;
        }
    } painted;
    auto* five = calc.widget<QPushButton>(calc.form.chkNum[5]);
    // Paints still due from the earlier steps must be done before the filter goes in, or they
    // would be counted.
    QApplication::processEvents();
    five->installEventFilter(&painted);
    QTest::keyPress(target, Qt::Key_5);
    QApplication::processEvents();
    QTest::keyRelease(target, Qt::Key_5);
    // Leaves time for a late repaint to turn up; without the wait an empty list would prove
    // little.
    QTest::qWait(50);
    EXPECT_EQ(painted.downs, std::vector<bool>{});
    QTest::keyPress(target, Qt::Key_5);
    QTest::qWait(50);
    EXPECT_EQ(painted.downs, std::vector<bool>{true});
    QTest::keyRelease(target, Qt::Key_5);
    QApplication::processEvents();
    // The list is cumulative: true from the held key's paint, then false from the one its release
    // brings.
    EXPECT_EQ(painted.downs, (std::vector<bool>{true, false}));
    five->removeEventFilter(&painted);

    // The Enter mode moves and renames the plus key.
    calc.form.mnuEnter_Click();
    calc.view->sync();
    auto* plus = calc.widget<QPushButton>(calc.form.chkMais);
    // The model's measures are in twips, 15 to a pixel here.
    EXPECT_EQ(plus->height(), calc.form.chkMais.Height / 15);
    EXPECT_EQ(plus->y(), calc.form.chkMais.Top / 15);
    EXPECT_EQ(str(plus->text()), "EN\nTER");
}

TEST(FormView, TheTapeOnScreenChangesOnlyWhereTheModelsTapeChanged) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    // Lines of 22 characters bring the tape to some 900 lines, so that rewriting it whole would
    // stand out clearly from an edit at its end.
    QString tape = calc.form.txtFita.Text();
    while (tape.size() < 20000) tape += QStringLiteral("              1,00 +\r\n");
    calc.form.txtFita.SetText(tape);
    calc.view->sync();
    ASSERT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));

    auto* edit = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    struct Change {
        // The first three come from the document's change signal; lengthBefore is the character
        // count just before that change, needed to tell how near the end it began.
        int position, removed, added, lengthBefore;
    };
    std::vector<Change> changes;
    int length = edit->document()->characterCount();
    // Connected after the long tape is in place, so that filling it is not recorded. The length is
    // updated after each record, ready to be the next change's lengthBefore.
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit, [&](int pos, int removed, int added) {
        changes.push_back({pos, removed, added, length});
        length = edit->document()->characterCount();
    });

    // An entry, a change of its operator (the tape's tail is rewritten) and a total.
    const std::vector<Qt::Key> keys = {Qt::Key_5, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_3, Qt::Key_Equal};
    for (Qt::Key k : keys) {
        calc.key(k);
        EXPECT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));
        EXPECT_EQ(edit->textCursor().position(), calc.caretInModelOnScreen());
        // The caret must also be in sight, so the long tape has to have scrolled down to it.
        EXPECT_TRUE(edit->viewport()->rect().intersects(edit->cursorRect()));
    }
    // With no recorded change the loop below would pass without checking anything.
    ASSERT_FALSE(changes.empty());
    for (const Change& c : changes) {
        // In a document of 20000 characters a change must start after position 19990. The bound on
        // removed characters lets an operator be replaced but not whole lines.
        EXPECT_GT(c.position, c.lengthBefore - 10);
        EXPECT_LE(c.removed, 4);
        EXPECT_LT(c.added, 100);
    }

    // A change that ends or starts between the CR and the LF of a line
    // break, and one in the middle of the tape.
    const QString base = calc.form.txtFita.Text();
    QString middle = base;
    // Writing to the copy detaches it, so base keeps its own character for the last step.
    middle[100] = QLatin1Char('9');
    // Each text is synced over the previous one, so the order matters. Going from "7\r" to "7\r\n"
    // changes the model but not the screen, as both end in one break; "7\r\r\n" then shows two,
    // and "7\n" one again.
    for (const QString& text : {base + QStringLiteral("7\r"), base + QStringLiteral("7\r\n"),
                                base + QStringLiteral("7\r\r\n"), base + QStringLiteral("7\n"), middle, base}) {
        calc.form.txtFita.SetText(text);
        calc.form.txtFita.SetSelStart(int(text.size()));
        calc.view->sync();
        EXPECT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));
        EXPECT_EQ(edit->textCursor().position(), calc.caretInModelOnScreen());
    }
}

TEST(FormView, ASyncWithNothingChangedWritesNoWidget) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_Plus, Qt::Key_2}) calc.key(k);
    // The count so far is the baseline; the keys above have already caused writes.
    const auto before = calc.view->widgetWrites();
    calc.view->sync();
    // The watcher's timer runs every 10 ms; its ticks change nothing here.
    ASSERT_TRUE(calc.form.Timer1.Enabled);
    QTest::qWait(60);
    EXPECT_EQ(calc.view->widgetWrites(), before);
    // Shows that the counter does move when something changes, so the equality above means
    // something.
    calc.key(Qt::Key_3);
    EXPECT_GT(calc.view->widgetWrites(), before);
}

// Qt's popup, found while it is up; the answer decides how it closes.
QMenu* activePopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Walks depth first and appends to out: a submenu's own action comes first, then the actions
// inside it. menu.actions() alone would give one level.
void collectActions(const QMenu& menu, std::vector<QAction*>& out) {
    for (QAction* a : menu.actions()) {
        out.push_back(a);
        if (a->menu()) collectActions(*a->menu(), out);
    }
}

TEST(FormView, ThePopupMenuOpensFromTheDisplaysAndRunsTheChosenCommand) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    calc.key(Qt::Key_5);
    calc.key(Qt::Key_Plus);
    ASSERT_TRUE(calc.tapeInModel().contains(QLatin1String("5,00 +")));

    bool rightClickPopup = false;
    // Queued before the click because the flag is checked right after it: the timer has to fire
    // while the click is still being handled.
    QTimer::singleShot(0, [&] {
        if (QMenu* menu = activePopup()) {
            rightClickPopup = true;
            menu->close();
        }
    });
    calc.click(calc.form.lblVisor[0], Qt::RightButton);
    EXPECT_TRUE(rightClickPopup);
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());

    QStringList texts;
    bool decimalChecked = false, anyShortcut = false, printHasSubmenu = false;
    QTimer::singleShot(0, [&] {
        QMenu* menu = activePopup();
        if (!menu) return;
        std::vector<QAction*> all;
        collectActions(*menu, all);
        QAction* clear = nullptr;
        for (QAction* a : all) {
            texts << a->text();
            // The key names are part of the item's text, after the tab. No action may carry a real
            // shortcut, which Qt would otherwise handle itself.
            anyShortcut = anyShortcut || !a->shortcut().isEmpty();
            if (a->text() == QStringLiteral("Símbolo Decimal Fixo")) decimalChecked = a->isChecked();
            if (a->text() == QStringLiteral("&Imprimir a Lista")) printHasSubmenu = a->menu() != nullptr;
            if (a->text().startsWith(QStringLiteral("&Limpar"))) clear = a;
        }
        // The item is chosen by a real click at its place in the menu. If it is not found the menu
        // is closed, so that the test goes on to fail at its checks.
        if (clear)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(clear).center());
        else
            menu->close();
    });
    // The command asks its question during the click below, so the answer must be waiting by then.
    calc.fakes.boxes.answers = {MsgResult::Yes};
    calc.click(calc.form.lblMenu);

    EXPECT_TRUE(texts.contains(QStringLiteral("&Limpar a Lista (apagar cálculos)\tCtrl+L")));
    EXPECT_TRUE(texts.contains(QStringLiteral("&Usar fonte pequena\tCtrl+P")));
    EXPECT_TRUE(decimalChecked);
    EXPECT_TRUE(printHasSubmenu);
    EXPECT_FALSE(anyShortcut);
    // The command ran: it asked, was told yes, and cleared the tape.
    ASSERT_EQ(calc.fakes.boxes.shown.size(), 1u);
    EXPECT_EQ(calc.fakes.boxes.shown[0].buttons, MsgButtons::YesNo);
    // A cleared tape is not empty: it holds the header line.
    EXPECT_EQ(str(calc.form.txtFita.Text()), str(calc.form.headerLine()));
    EXPECT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));
}

// The window is off the screen before the day's about box comes up.
TEST(FormView, EscapeAndTheCloseBoxEndTheFormThroughItsUnload) {
    // The close box asks the form, whose unload closes the window.
    Calculator boxed("en_US");
    ASSERT_TRUE(boxed.active);
    boxed.fakes.boxes.answers.push_back(MsgResult::No);  // the day's about box
    // Starts as true so that the check also fails if no box is shown and the callback never runs.
    bool behindTheBox = true;
    boxed.fakes.boxes.whileShown = [&] { behindTheBox = boxed.view->isVisible(); };
    boxed.view->close();
    EXPECT_FALSE(behindTheBox);
    EXPECT_FALSE(boxed.form.Visible);
    EXPECT_TRUE(boxed.view->isHidden());

    Calculator escaped("en_US");
    ASSERT_TRUE(escaped.active);
    escaped.fakes.boxes.answers.push_back(MsgResult::No);
    // The first half left this false, so it must be set again for the second to prove anything.
    behindTheBox = true;
    escaped.fakes.boxes.whileShown = [&] { behindTheBox = escaped.view->isVisible(); };
    escaped.key(Qt::Key_Escape);
    EXPECT_FALSE(behindTheBox);
    EXPECT_FALSE(escaped.form.Visible);
    EXPECT_TRUE(escaped.view->isHidden());
}

TEST(FormView, AKeypadKeyPressedAndDraggedOffOrClickedWithAnotherButtonTypesNothing) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    QWidget* seven = calc.view->widgetFor(calc.form.chkNum[7]);
    QTest::mousePress(seven, Qt::LeftButton);
    // The point is relative to the button, so the release falls beyond its top left corner.
    QTest::mouseRelease(seven, Qt::LeftButton, {}, QPoint(-20, -20));
    calc.click(calc.form.chkNum[7], Qt::RightButton);
    calc.click(calc.form.chkNum[7], Qt::MiddleButton);
    EXPECT_EQ(str(calc.display()), "0,00");
    EXPECT_EQ(str(calc.form.txtEntrada.Text()), "0");
    // A plain left click still types, so the zero above is not due to a dead key.
    calc.click(calc.form.chkNum[7]);
    EXPECT_EQ(str(calc.display()), "7,00");
}

TEST(FormView, TheKeyboardGoesBackToTheMainWindowWhenABoxCloses) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    calc.key(Qt::Key_5);
    calc.key(Qt::Key_Plus);
    // A real box this time, answered No by its own button.
    QtMessageBoxes boxes(QStringLiteral(" App"), calc.windows);
    QWidget* parentOfBox = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Read before the click on No, which ends the box.
        parentOfBox = box->parentWidget();
        box->button(QMessageBox::No)->click();
    });
    boxes.message(QStringLiteral("?"), QString(), MsgIcon::Question, MsgButtons::YesNo);
    EXPECT_EQ(parentOfBox, calc.view);
    // The main window becomes active again through a later event, so the test waits before it
    // looks at the focus and types.
    EXPECT_TRUE(waitActive(calc.view));
    EXPECT_EQ(QApplication::focusWidget(), calc.view->widgetFor(calc.form.txtEntrada));
    calc.key(Qt::Key_3);
    EXPECT_EQ(str(calc.display()), "3,00");
}

TEST(FormView, AModalFormIsAToolWindowOnTopWhereItsModelPutsItAndGivesTheKeyboardBack) {
    Calculator calc("pt_BR");
    ASSERT_TRUE(calc.active);
    // At 15 twips to a pixel this is the point (100, 80), where the modal form is expected.
    calc.form.Left = 1500;
    calc.form.Top = 1200;
    calc.key(Qt::Key_5);
    calc.key(Qt::Key_Plus);
    calc.key(Qt::Key_3);

    bool up = false, tool = false, onTop = false, fixed = false, placed = false, boxParent = false;
    QString typed;
    QTimer::singleShot(0, [&] {
        auto* view = dynamic_cast<FormView*>(QApplication::activeModalWidget());
        if (!view) return;
        up = true;
        // The cast is unchecked and relies on openDemo below opening a frmDemo as the active modal
        // window.
        auto& dialog = static_cast<test::frmDemo&>(view->form());
        tool = view->windowType() == Qt::Tool;
        onTop = view->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        fixed = view->minimumSize() == view->maximumSize();
        placed = view->pos() == QPoint(100, 80);
        boxParent = calc.windows.activeWindow() == view;
        waitActive(view);
        // The letter between the digits must be refused, leaving "12" in the field.
        for (Qt::Key k : {Qt::Key_1, Qt::Key_A, Qt::Key_2})
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view, k);
        // Copied out while the dialog is still up; the Return below ends it.
        typed = dialog.txtValor.Text();
        QTest::mouseClick(view->widgetFor(dialog.optSubtrai), Qt::LeftButton);
        QTest::mouseClick(view->widgetFor(dialog.chkDobro), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : view, Qt::Key_Return);
    });
    // Returns after the dialog has closed, so the flags set by the timer are final when they are
    // checked.
    test::openDemo(calc.form);

    EXPECT_TRUE(up);
    EXPECT_TRUE(tool);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(placed);
    EXPECT_TRUE(boxParent);
    EXPECT_EQ(str(typed), "12");
    // The pending 5 + 3 is totalled as 8,00 T first; then the dialog's 12, doubled and set to
    // subtract, follows as 24,00 -.
    EXPECT_TRUE(calc.tapeInModel().endsWith(
        QStringLiteral("8,00 T\n ====================\n              24,00 -\n ====================\n")))
        << str(calc.tapeInModel());
    EXPECT_EQ(str(calc.tapeOnScreen()), str(calc.tapeInModel()));
    EXPECT_EQ(calc.windows.activeWindow(), calc.view);
    EXPECT_TRUE(waitActive(calc.view));
    EXPECT_EQ(QApplication::focusWidget(), calc.view->widgetFor(calc.form.txtEntrada));
    // Typed without a click on the window first, which shows that the keyboard really came back.
    calc.key(Qt::Key_4);
    EXPECT_EQ(str(calc.display()), "4,00");
}

}  // namespace
