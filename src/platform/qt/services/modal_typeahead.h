#pragma once
// Keys typed just after the program opened a modal form, before the form's
// window has the keyboard: the X server still sends them to the window that
// opened it, which the modal form blocks, and Qt drops them there. They are
// held, in order, until the form's window has the keyboard, then handed to it
// as if typed there. Keys pressed before the form opened are left alone.
// Only the X platform delivers keys that way; elsewhere this does nothing.

#include <QAbstractNativeEventFilter>
#include <QMetaObject>

#include <bitset>
#include <deque>
#include <memory>

class QWidget;
struct xcb_connection_t;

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
    bool waiting() const;
    void release();
    void send(Key& key, unsigned window);

    xcb_connection_t* connection_ = nullptr;
    bool opening_ = false;
    QWidget* modal_ = nullptr;
    unsigned modalWindow_ = 0;
    bool focused_ = false;           // the modal window has had the keyboard
    std::deque<Key> held_;           // in the order typed
    int inFlight_ = 0;               // sent to ourselves, not back yet
    std::bitset<256> pressesTaken_;  // key codes whose press was held: their release follows
    QMetaObject::Connection focusWatch_;
};

}  // namespace vq
