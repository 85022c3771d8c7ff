// A key held down repeats in whichever window has the keyboard. The repeats of
// an Escape that closed a dialog reach the calculator, and must not close it.
#include "dates/frm_data.h"
#include "view/shown_calculator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace vq;

// A key as the X keyboard sends it: with its scan code, and flagged when the
// server repeats it.
void sendKey(QWidget* fallback, QEvent::Type type, Qt::Key key, quint32 scan, const QString& text,
             bool repeat = false) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QKeyEvent event(type, key, Qt::NoModifier, scan, 0, 0, text, repeat);
    QApplication::sendEvent(target, &event);
}

constexpr quint32 kEscapeScan = 9, kFiveScan = 14;
const QString kEscape(QChar(27));

TEST(HeldKey, EscapeHeldInADialogClosesTheDialogButNotTheCalculator) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);

    bool closedByEscape = false;
    QTimer::singleShot(0, [&] {
        auto* window = static_cast<FormView*>(calc.windows.activeWindow());
        if (!window || window == calc.view) return;
        auto& dialog = static_cast<frmData&>(window->form());
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
            ADD_FAILURE() << "the dialog never became active";
        sendKey(window, QEvent::KeyPress, Qt::Key_Escape, kEscapeScan, kEscape);
        closedByEscape = !dialog.loaded();
        if (dialog.loaded()) calc.windows.close(dialog);
    });
    calc.key(Qt::Key_F5);
    ASSERT_TRUE(closedByEscape);
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc.view));

    // Escape is still down: its repeats come to the calculator.
    for (int i = 0; i < 3; ++i) sendKey(calc.view, QEvent::KeyPress, Qt::Key_Escape, kEscapeScan, kEscape, true);
    EXPECT_TRUE(calc.form.loaded());
    EXPECT_TRUE(calc.view->isVisible());
    EXPECT_TRUE(calc.fakes.boxes.shown.empty()) << "the close's about box came up";
    sendKey(calc.view, QEvent::KeyRelease, Qt::Key_Escape, kEscapeScan, kEscape);

    // A key held in the calculator itself still repeats there.
    sendKey(calc.view, QEvent::KeyPress, Qt::Key_5, kFiveScan, QStringLiteral("5"));
    for (int i = 0; i < 2; ++i) sendKey(calc.view, QEvent::KeyPress, Qt::Key_5, kFiveScan, QStringLiteral("5"), true);
    sendKey(calc.view, QEvent::KeyRelease, Qt::Key_5, kFiveScan, QStringLiteral("5"));
    EXPECT_EQ(calc.form.txtEntrada.Text().toStdString(), "555");

    // A new press of Escape closes the calculator as ever.
    calc.fakes.boxes.answers.push_back(MsgResult::No);  // the day's about box
    sendKey(calc.view, QEvent::KeyPress, Qt::Key_Escape, kEscapeScan, kEscape);
    EXPECT_FALSE(calc.form.loaded());
}

}  // namespace
