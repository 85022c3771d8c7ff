// The baseline for start-up time and memory: the calculator's main window with
// the same widgets and no behaviour behind them, so what the calculator costs
// beyond it is its own code. Prints nothing.
//
// With VQ_QUIT_WHEN_SHOWN=1 it quits as soon as the window's first expose has
// been handled, which is also when the calculator counts itself as started.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/probes/shown_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(213, 228);

    auto* tape = new QPlainTextEdit(&window);
    tape->setReadOnly(true);
    tape->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    tape->setGeometry(4, 4, 205, 84);

    // Result, operand and status displays, plus the one kept hidden.
    for (int i = 0; i < 3; ++i) {
        auto* display = new QLabel(QStringLiteral("0.00"), &window);
        display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        display->setGeometry(4 + i * 69, 92, 66, 16);
    }
    auto* hidden = new QLabel(&window);
    hidden->hide();

    auto* entry = new QLineEdit(&window);
    entry->setAlignment(Qt::AlignRight);
    entry->setGeometry(4, 110, 205, 20);

    auto* frame = new QFrame(&window);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(4, 132, 205, 72);
    for (int i = 0; i < 20; ++i) {
        auto* button = new QPushButton(QString::number(i), frame);
        button->setCheckable(true);
        button->setGeometry(2 + (i % 10) * 20, 2 + (i / 10) * 34, 20, 32);
    }

    auto* functions = new QLabel(QStringLiteral("[Functions]"), &window);
    functions->setGeometry(4, 208, 80, 16);
    auto* email = new QLabel(QStringLiteral("someone@example.org"), &window);
    email->setGeometry(88, 208, 121, 16);

    // Built like the calculator's context menu but never opened.
    auto* menu = new QMenu(&window);
    for (int i = 0; i < 24; ++i) menu->addAction(QStringLiteral("Action %1").arg(i + 1));

    vq::quitWhenShownIfAsked(window);
    window.show();
    return app.exec();
}
