#pragma once
// Keys typed just after the program opened a modal form, before the form's
// window has the keyboard: the X server still sends them to the window that
// opened it, which the modal form blocks, and Qt drops them there. They are
// held, in order, until the form's window has the keyboard, then handed to it
// as if typed there. So are the keys Qt had already read for the opener but
// not yet handed to it when the form opened: typed after the key that opened
// it, they would be dropped the same way. Keys the opener got are left alone.
// Only the X platform delivers keys that way; elsewhere this does nothing.

#include <QAbstractNativeEventFilter>
#include <QMetaObject>

#include <bitset>
#include <deque>
#include <memory>

class QInputEvent;
class QObject;
class QWidget;
struct xcb_connection_t;
struct xcb_key_press_event_t;

namespace vq {

class ModalTypeAhead : public QAbstractNativeEventFilter {
public:
    ModalTypeAhead();
    ~ModalTypeAhead() override;

    // The program opens a modal form: from now on keys wait for it.
    void opening();
    // Its window, shown and asked to take the keyboard.
    void opened(QWidget& modal);
    // It is gone: what it never got goes where it was typed.
    void closed();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Key;
    class Deliveries;
    bool waiting() const;
    void release();
    void send(Key& key, unsigned window);
    bool take(const xcb_key_press_event_t& key);  // held or sent on: Qt does not see it now
    void delivered(const QInputEvent& event);

    xcb_connection_t* connection_ = nullptr;
    bool opening_ = false;
    QWidget* modal_ = nullptr;
    unsigned modalWindow_ = 0;
    bool focused_ = false;           // the modal window has had the keyboard
    std::deque<Key> held_;           // in the order typed
    int inFlight_ = 0;               // sent to ourselves, not back yet
    std::bitset<256> pressesTaken_;  // key codes whose press was held: their release follows
    std::deque<Key> passed_;         // let through to Qt, not yet seen reaching a window
    std::unique_ptr<QObject> deliveries_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace vq
