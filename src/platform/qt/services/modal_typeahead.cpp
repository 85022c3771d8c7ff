#include "platform/qt/services/modal_typeahead.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace vq {

struct ModalTypeAhead::Key {
    xcb_key_press_event_t event;
};

ModalTypeAhead::ModalTypeAhead() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return;
    connection_ = x11->connection();
    qGuiApp->installNativeEventFilter(this);
}

ModalTypeAhead::~ModalTypeAhead() {
    if (connection_ && qGuiApp) qGuiApp->removeNativeEventFilter(this);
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
    if (!modal_ || waiting()) return;
    focused_ = true;
    QObject::disconnect(focusWatch_);
    for (Key& key : held_) send(key, modalWindow_);
    held_.clear();
    xcb_flush(connection_);
}

bool ModalTypeAhead::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const int type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    // One we sent coming back: Qt takes it from here.
    if ((event->response_type & 0x80) && inFlight_ > 0) {
        --inFlight_;
        return false;
    }
    if (!opening_) return false;
    const bool press = type == XCB_KEY_PRESS;
    if (waiting()) {
        // The release of a key pressed before the form opened (the key that
        // opened it) is not the form's.
        if (!press && !pressesTaken_.test(key->detail)) return false;
        if (press) pressesTaken_.set(key->detail);
        held_.push_back({*key});
        return true;
    }
    release();
    if (!modal_) return false;
    // Typed in the form's window while the held keys are on their way:
    // behind them, to keep the order.
    if (inFlight_ > 0) {
        Key later{*key};
        send(later, modalWindow_);
        xcb_flush(connection_);
        return true;
    }
    return false;
}

}  // namespace vq
