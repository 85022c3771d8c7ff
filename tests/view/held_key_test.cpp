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

// A key as the X keyboard sends it: with its scan code and the server's time.
// The server repeats a held key as a release and a press at one moment; Qt
// flags such a pair as a repeat only when it sees both at once.
void sendKey(QWidget* fallback, QEvent::Type type, Qt::Key key, quint32 scan, const QString& text, quint64 time,
             bool flagged = false) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    QKeyEvent event(type, key, Qt::NoModifier, scan, 0, 0, text, flagged);
    event.setTimestamp(time);
    QApplication::sendEvent(target, &event);
}
void repeat(QWidget* fallback, Qt::Key key, quint32 scan, const QString& text, quint64 time, bool flagged) {
    sendKey(fallback, QEvent::KeyRelease, key, scan, text, time, flagged);
    sendKey(fallback, QEvent::KeyPress, key, scan, text, time, flagged);
}

constexpr quint32 kEscapeScan = 9, kFiveScan = 14;
const QString kEscape(QChar(27));

TEST(HeldKey, EscapeHeldInADialogClosesTheDialogButNotTheCalculator) {
    for (const bool flagged : {false, true}) {
        SCOPED_TRACE(flagged ? "repeats flagged by Qt" : "repeats as the server's release and press");
        test::ShownCalculator calc("en_US");
        ASSERT_TRUE(calc.active);

        bool closedByEscape = false;
        QTimer::singleShot(0, [&] {
            auto* window = static_cast<FormView*>(calc.windows.activeWindow());
            if (!window || window == calc.view) return;
            auto& dialog = static_cast<frmData&>(window->form());
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000))
                ADD_FAILURE() << "the dialog never became active";
            sendKey(window, QEvent::KeyPress, Qt::Key_Escape, kEscapeScan, kEscape, 1000);
            closedByEscape = !dialog.loaded();
            if (dialog.loaded()) calc.windows.close(dialog);
        });
        calc.key(Qt::Key_F5);
        ASSERT_TRUE(closedByEscape);
        ASSERT_TRUE(QTest::qWaitForWindowActive(calc.view));

        // Escape is still down: its repeats come to the calculator.
        for (quint64 t : {1660, 1700, 1740}) repeat(calc.view, Qt::Key_Escape, kEscapeScan, kEscape, t, flagged);
        EXPECT_TRUE(calc.form.loaded());
        EXPECT_TRUE(calc.view->isVisible());
        EXPECT_TRUE(calc.fakes.boxes.shown.empty()) << "the close's about box came up";
        sendKey(calc.view, QEvent::KeyRelease, Qt::Key_Escape, kEscapeScan, kEscape, 1760);

        // A key held in the calculator itself still repeats there.
        const QString five = QStringLiteral("5");
        sendKey(calc.view, QEvent::KeyPress, Qt::Key_5, kFiveScan, five, 2000);
        for (quint64 t : {2660, 2700}) repeat(calc.view, Qt::Key_5, kFiveScan, five, t, flagged);
        sendKey(calc.view, QEvent::KeyRelease, Qt::Key_5, kFiveScan, five, 2720);
        EXPECT_EQ(calc.form.txtEntrada.Text().toStdString(), "555");

        // A new press of Escape closes the calculator as ever.
        calc.fakes.boxes.answers.push_back(MsgResult::No);  // the day's about box
        sendKey(calc.view, QEvent::KeyPress, Qt::Key_Escape, kEscapeScan, kEscape, 3000);
        EXPECT_FALSE(calc.form.loaded());
    }
}

}  // namespace
