#include "platform/qt/services/modal_typeahead.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace vq {

namespace {

// Keys Qt has read but not yet handed to a window are few; a key that never
// reaches one (dropped at a blocked window) must not pile up.
constexpr std::size_t maxPassed = 64;

}  // namespace

struct ModalTypeAhead::Key {
    xcb_key_press_event_t event;
    bool press() const { return (event.response_type & 0x7f) == XCB_KEY_PRESS; }
};

// Sees the keys and clicks Qt hands to a window, to tell which of the keys it
// was given are still on their way.
class ModalTypeAhead::Deliveries : public QObject {
public:
    explicit Deliveries(ModalTypeAhead& owner) : owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Once, at the window; the window then hands it to its widget.
            if (event->spontaneous() && watched->isWindowType()) owner_.delivered(*static_cast<QInputEvent*>(event));
            break;
        default: break;
        }
        return false;
    }

private:
    ModalTypeAhead& owner_;
};

ModalTypeAhead::ModalTypeAhead() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return;
    connection_ = x11->connection();
    qGuiApp->installNativeEventFilter(this);
    deliveries_ = std::make_unique<Deliveries>(*this);
    qGuiApp->installEventFilter(deliveries_.get());
}

ModalTypeAhead::~ModalTypeAhead() {
    if (connection_ && qGuiApp) {
        qGuiApp->removeNativeEventFilter(this);
        qGuiApp->removeEventFilter(deliveries_.get());
    }
    QObject::disconnect(focusWatch_);
}

void ModalTypeAhead::opening() {
    if (!connection_) return;
    closed();
    opening_ = true;
}

void ModalTypeAhead::opened(QWidget& modal) {
    if (!connection_) return;
    modal_ = &modal;
    modalWindow_ = unsigned(modal.winId());
    focused_ = false;
    // Qt read these before the form opened and has not handed them to the
    // opener yet: they come after the key that opened the form, and the
    // opener, blocked now, would drop them. They are the form's, ahead of
    // any held since. A release whose press the opener got stays its own.
    std::deque<Key> early;
    for (const Key& key : passed_) {
        if (key.press())
            pressesTaken_.set(key.event.detail);
        else if (!pressesTaken_.test(key.event.detail))
            continue;
        early.push_back(key);
    }
    passed_.clear();
    held_.insert(held_.begin(), early.begin(), early.end());
    // The window gets the keyboard as an activation, after the keys that
    // came before it: the held ones go from there.
    focusWatch_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [this] { release(); });
}

void ModalTypeAhead::closed() {
    QObject::disconnect(focusWatch_);
    // Never had the keyboard: the keys go back to where they were typed.
    for (Key& key : held_) send(key, key.event.event);
    held_.clear();
    if (connection_ && inFlight_) xcb_flush(connection_);
    opening_ = false;
    modal_ = nullptr;
    modalWindow_ = 0;
    pressesTaken_.reset();
}

bool ModalTypeAhead::waiting() const {
    if (!opening_ || focused_) return false;
    return !modal_ || !modal_->windowHandle() || QGuiApplication::focusWindow() != modal_->windowHandle();
}

void ModalTypeAhead::send(Key& key, unsigned window) {
    key.event.event = window;
    key.event.child = XCB_NONE;
    xcb_send_event(connection_, false, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                   reinterpret_cast<const char*>(&key.event));
    ++inFlight_;
}

void ModalTypeAhead::release() {
    if (!modal_ || focused_ || waiting()) return;
    focused_ = true;
    QObject::disconnect(focusWatch_);
    for (Key& key : held_) send(key, modalWindow_);
    held_.clear();
    xcb_flush(connection_);
}

void ModalTypeAhead::delivered(const QInputEvent& event) {
    const auto time = quint32(event.timestamp());
    const bool key = event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
    if (key) {
        // Qt hands keys on in the order it read them: those before this one
        // reached their window or were dropped.
        const bool press = event.type() == QEvent::KeyPress;
        const quint32 code = static_cast<const QKeyEvent&>(event).nativeScanCode();
        const auto it = std::find_if(passed_.begin(), passed_.end(), [&](const Key& k) {
            return k.press() == press && k.event.detail == code && k.event.time == time;
        });
        if (it != passed_.end()) {
            passed_.erase(passed_.begin(), it + 1);
            return;
        }
    }
    // Everything typed before a click (or before a key not seen here) has
    // reached its window or was dropped; X times wrap.
    while (!passed_.empty() && qint32(passed_.front().event.time - time) <= 0) passed_.pop_front();
}

bool ModalTypeAhead::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const int type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    const auto& key = *reinterpret_cast<xcb_key_press_event_t*>(event);
    if (take(key)) return true;
    // Let through: watched until Qt hands it to a window.
    if (passed_.size() == maxPassed) passed_.pop_front();
    passed_.push_back({key});
    return false;
}

bool ModalTypeAhead::take(const xcb_key_press_event_t& key) {
    // One we sent coming back: Qt takes it from here.
    if ((key.response_type & 0x80) && inFlight_ > 0) {
        --inFlight_;
        return false;
    }
    if (!opening_) return false;
    const bool press = (key.response_type & 0x7f) == XCB_KEY_PRESS;
    if (waiting()) {
        // The release of a key pressed before the form opened (the key that
        // opened it) is not the form's.
        if (!press && !pressesTaken_.test(key.detail)) return false;
        if (press) pressesTaken_.set(key.detail);
        held_.push_back({key});
        return true;
    }
    release();
    // Typed in the form's window while the held keys are on their way:
    // behind them, to keep the order.
    if (!modal_ || inFlight_ == 0) return false;
    Key later{key};
    send(later, modalWindow_);
    xcb_flush(connection_);
    return true;
}

}  // namespace vq
