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
    std::optional<bool> numLockOn();

    bool looked_ = false;
    xcb_connection_t* connection_ = nullptr;
    // The state get() read: the program sets the lock right after reading
    // it, and one round trip to the X server per keystroke is enough.
    std::optional<bool> lastRead_;
};

}  // namespace vq
