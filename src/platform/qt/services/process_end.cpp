#include "platform/qt/services/process_end.h"

#include <QClipboard>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <unistd.h>
#include <cstdio>

namespace vq {

namespace {

bool teardownNeeded() {
    if (kLeakCheckedBuild) return true;
    // Valgrind and heap profilers come in through the preload list.
    if (!qEnvironmentVariableIsEmpty("LD_PRELOAD")) return true;
    // Qt hands the clipboard's text to a clipboard manager as it closes
    // its display connection, so a copy outlives the program.
    if (const QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && clipboard->ownsClipboard())
        return true;
    // Its connection closed, the session manager knows the program quit on
    // purpose; a vanished client may count as one that crashed.
    return qEnvironmentVariableIsSet("SESSION_MANAGER");
}

}  // namespace

void endAtOnceUnlessNeeded(int status) {
    if (!qGuiApp || teardownNeeded()) return;
    // Whatever is still queued for the display goes out before the
    // connection closes with the process.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace vq
