#include "platform/qt/services/session_end.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace vq {

namespace {

int wakeFds[2] = {-1, -1};

// Only async-signal-safe work here: one byte to the event loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(wakeFds[0], &byte, 1);
}

}  // namespace

void onSessionEnd(std::function<void()> save) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    if (auto* gui = qobject_cast<QGuiApplication*>(app))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, app, [save](QSessionManager&) { save(); });

    if (wakeFds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0) return;
    auto* notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier, save] {
        char byte = 0;
        [[maybe_unused]] const auto n = ::read(wakeFds[1], &byte, 1);
        notifier->setEnabled(false);  // once is enough
        save();
        // Not quit(): that would close the window, and run the close again
        // with its about box, for nobody to see.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

}  // namespace vq
