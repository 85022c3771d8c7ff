#pragma once
// Start-up is measured up to the first frame on the screen: with
// VQ_QUIT_WHEN_SHOWN=1 in the environment the program quits once the first
// expose of its first window has been handled. The calculator and the
// start-up baseline (bench/startup) share this one probe.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vq {

// Watches the QWindow rather than the QWidget: Expose is delivered to the
// window, and handling it paints the widgets, so the quit posted here runs
// after the first frame is on the screen.
class QuitWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                fired_ = true;
                // exit(), not quit(): quit() closes the windows first, which
                // would time the close too.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool fired_ = false;
};

// Call before the window is first shown.
inline void quitWhenShownIfAsked(QWidget& window) {
    if (qEnvironmentVariable("VQ_QUIT_WHEN_SHOWN") != QLatin1String("1")) return;
    window.winId();  // the native window exists before show, so the filter sees its first expose
    window.windowHandle()->installEventFilter(new QuitWhenExposed(&window));
}

}  // namespace vq
