#pragma once
// Num Lock through the X keyboard extension. Elsewhere (Wayland, offscreen)
// the lock state is neither read nor set.

#include "platform/services.h"

#include <optional>

struct xcb_connection_t;

namespace vq {

class QtKeyboardState : public KeyboardState {
public:
    bool get(KeyboardTable& table) override;
    bool set(const KeyboardTable& table) override;

private:
    xcb_connection_t* connection();
    // Qt's connection to the display, until it is known whether it has the
    // extension; then null.
    xcb_connection_t* display();
    // Takes the answer to the request for the extension that went out as
    // `sequence`: the connection when the server has it.
    xcb_connection_t* useExtension(xcb_connection_t* c, unsigned int sequence);
    std::optional<bool> numLockOn();

    bool looked_ = false;
    xcb_connection_t* connection_ = nullptr;
    // The state get() read: the program sets the lock right after reading
    // it, and one round trip to the X server per keystroke is enough.
    std::optional<bool> lastRead_;
};

// While the view handles a key event from the X server: the Num Lock state
// the event carries, so that the program's check of it at every keystroke
// costs no round trip to the server. Outside one, and for the Num Lock key
// itself (the state it carries is the one before it), the server is asked.
class KeyEventNumLock {
public:
    explicit KeyEventNumLock(std::optional<bool> on);
    ~KeyEventNumLock();
    KeyEventNumLock(const KeyEventNumLock&) = delete;
    KeyEventNumLock& operator=(const KeyEventNumLock&) = delete;

private:
    std::optional<bool> outer_;
};

}  // namespace vq
