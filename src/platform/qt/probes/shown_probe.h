#pragma once
// Start-up is measured up to the first frame on the screen: with
// VQ_QUIT_WHEN_SHOWN=1 in the environment the program quits once the first
// expose of its first window has been handled. The calculator and the
// start-up baseline (bench/startup) share this one probe.

#include "platform/qt/probes/first_expose.h"

#include <QCoreApplication>
#include <QWidget>

namespace vq {

// Call before the window is first shown.
inline void quitWhenShownIfAsked(QWidget& window) {
    if (qEnvironmentVariable("VQ_QUIT_WHEN_SHOWN") != QLatin1String("1")) return;
    // exit(), not quit(): quit() closes the windows first, which would time
    // the close too.
    afterFirstFrame(window, [] { QCoreApplication::exit(0); });
}

}  // namespace vq
