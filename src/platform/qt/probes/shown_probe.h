#pragma once
// Start-up is measured up to the first frame on the screen: with
// VQ_QUIT_WHEN_SHOWN=1 in the environment the program quits once the first
// expose of its first window has been handled; with VQ_QUIT_WHEN_SHOWN=now
// the process ends right there, once the display has answered for the
// frame, so that a timed start times no teardown (a program's close differs
// from another's more than its start does). The calculator and the start-up
// baselines (bench/startup) share this one probe.

#include "platform/qt/probes/first_expose.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <unistd.h>
#include <cstdio>

namespace vq {

// Call before the window is first shown.
inline void quitWhenShownIfAsked(QWidget& window) {
    const QString asked = qEnvironmentVariable("VQ_QUIT_WHEN_SHOWN");
    if (asked == QLatin1String("now")) {
        afterFirstFrame(window, [] {
            QGuiApplication::sync();  // the frame's requests sent and handled
            std::fflush(nullptr);
            ::_exit(0);
        });
        return;
    }
    if (asked != QLatin1String("1")) return;
    // exit(), not quit(): quit() closes the windows first, which would time
    // the close too.
    afterFirstFrame(window, [] { QCoreApplication::exit(0); });
}

}  // namespace vq
