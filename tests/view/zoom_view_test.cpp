// The zoom on real widgets: Qt's keys and wheel reach it as the keyboard
// and the mouse send them, the window and its fonts grow together, and a
// window closed at a zoom opens again where it was, pixel for pixel.
#include "view/shown_calculator.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vq;

struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // as the keyboard sends it with Ctrl
    int zoom;
};

void sendWheel(QWidget* at, Qt::KeyboardModifiers modifiers, int delta) {
    QWheelEvent wheel(QPointF(5, 5), at->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(at, &wheel);
}

TEST(ZoomView, QtsKeysAndTheWheelZoomTheWholeWindow) {
    test::ShownCalculator calc("en_US");
    ASSERT_TRUE(calc.active);
    auto* tape = calc.widget<QPlainTextEdit>(calc.form.txtFita);
    auto* display = calc.widget<QLabel>(calc.form.lblVisor[0]);
    ASSERT_TRUE(tape && display);
    const double tapePoints = tape->font().pointSizeF();
    calc.type(QStringLiteral("7"));
    const QString tapeText = tape->toPlainText();

    const auto expectZoom = [&](int zoom) {
        EXPECT_EQ(calc.form.Zoom, zoom);
        EXPECT_EQ(calc.view->width(), std::lround(3195.0 * zoom / 100 / 15));
        EXPECT_NEAR(tape->font().pointSizeF(), tapePoints * zoom / 100, 0.01);
        EXPECT_EQ(tape->width(), std::lround(3195.0 * zoom / 100 / 15));
    };
    const QtKey keys[] = {
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "+", 125},
        {Qt::Key_Equal, Qt::ControlModifier, "=", 150},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+", 175},
        {Qt::Key_Minus, Qt::ControlModifier, "-", 150},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, "\x1f", 125},  // Ctrl makes "_" a control code
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-", 100},
        {Qt::Key_Plus, Qt::ControlModifier, "+", 125},
        {Qt::Key_0, Qt::ControlModifier, "0", 100},
    };
    for (const QtKey& k : keys) {
        SCOPED_TRACE(k.text);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), k.key, QString::fromLatin1(k.text), k.modifiers);
        expectZoom(k.zoom);
    }
    // The engine saw none of them.
    EXPECT_EQ(tape->toPlainText(), tapeText);
    EXPECT_EQ(calc.form.txtEntrada.Text(), QStringLiteral("7"));

    // Ctrl with the wheel anywhere over the window: the tape, a display.
    sendWheel(tape->viewport(), Qt::ControlModifier, 120);
    expectZoom(125);
    sendWheel(display, Qt::ControlModifier, 120);
    expectZoom(150);
    sendWheel(calc.view, Qt::ControlModifier, -120);
    expectZoom(125);
    // The wheel alone scrolls the tape.
    for (int i = 0; i < 40; ++i) calc.form.txtFita.SetText(calc.form.txtFita.Text() + "               1.00 +\r\n");
    calc.view->sync();
    tape->verticalScrollBar()->setValue(0);
    sendWheel(tape->viewport(), Qt::NoModifier, -120);
    EXPECT_GT(tape->verticalScrollBar()->value(), 0);
    expectZoom(125);
}

// Closed and opened again at each zoom, the window keeps its place and its
// height: the pixels' rounding never creeps into what is stored.
TEST(ZoomView, AWindowClosedAtAZoomComesBackWhereItWas) {
    for (int zoom : {125, 175, 250}) {
        SCOPED_TRACE(zoom);
        QMap<QString, QString> stored;
        const auto restore = [&](test::ShownCalculator& c) {
            if (stored.isEmpty()) {
                c.fakes.settings.values.insert(QStringLiteral("VQ/Configura/CalcHeight"), QStringLiteral("4733"));
                c.fakes.settings.values.insert(QStringLiteral("VQ/Configura/CalcTop"), QStringLiteral("1007"));
                c.fakes.settings.values.insert(QStringLiteral("VQ/Configura/CalcLeft"), QStringLiteral("20011"));
                c.fakes.settings.values.insert(QStringLiteral("VQ/Configura/Zoom"), QString::number(zoom));
            } else {
                c.fakes.settings.values = stored;
            }
        };
        QList<QMap<QString, QString>> runs;
        for (int run = 0; run < 3; ++run) {
            test::ShownCalculator calc("pt_BR", test::Wait::None, restore);
            ASSERT_TRUE(calc.view);
            EXPECT_EQ(calc.form.Zoom, zoom);
            calc.form.endSession();
            stored = calc.fakes.settings.values;
            runs << stored;
        }
        // The first close may round the stored height to whole pixels; after it, nothing moves.
        EXPECT_EQ(runs[1], runs[0]);
        EXPECT_EQ(runs[2], runs[0]);
        EXPECT_NEAR(runs[0].value(QStringLiteral("VQ/Configura/CalcHeight")).toInt(), 4733, 15 * 100 / zoom);
    }
}

}  // namespace
