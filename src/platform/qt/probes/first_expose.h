#pragma once
// Work that waits for a window's first frame: the probe that ends a timed
// start, the window icon. Header-only, as the start-up baselines in bench/
// use it too.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace vq {

// Watches the widget until its native window is made as it is first shown,
// then that window: Expose is delivered to the window, and handling it
// paints the widgets. A native window made any earlier would take every
// size and place the window is given before the show as a request to the
// display, and wait for its answers.
class FirstExpose : public QObject {
public:
    FirstExpose(QWidget& widget, std::function<void()> then) : QObject(&widget), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange && watched == parent()) {
            if (QWindow* window = static_cast<QWidget*>(watched)->windowHandle()) window->installEventFilter(this);
        } else if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                // Queued: handling this expose paints the first frame.
                QTimer::singleShot(0, qApp, std::move(then_));
                parent()->removeEventFilter(this);
                watched->removeEventFilter(this);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

// Call before the widget, a window, is first shown: `then` runs once its
// first frame is on the screen.
inline void afterFirstFrame(QWidget& window, std::function<void()> then) {
    window.installEventFilter(new FirstExpose(window, std::move(then)));
}

}  // namespace vq
