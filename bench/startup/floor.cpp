// The floor for start-up time and memory: a bare Qt Widgets window that is
// shown and does nothing. No program with a window can start faster, so the
// calculator's ratio over it is what everything above Qt's own start costs.
// Quits once shown under VQ_QUIT_WHEN_SHOWN=1, as the calculator does.

#include <QApplication>
#include <QWidget>

#include "platform/qt/probes/shown_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(213, 228);
    vq::quitWhenShownIfAsked(window);
    window.show();
    return app.exec();
}
