#include "platform/qt/services/qt_keyboard.h"

#include "platform/controls/controls.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include <xcb/xcb.h>
// The extension's header names a struct member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace vq {

namespace {
// Num Lock is the second modifier on every X server keymap in use.
constexpr std::uint8_t kNumLockMask = XCB_MOD_MASK_2;
std::optional<bool> eventNumLock;  // the key event's, while one is handled
}  // namespace

KeyEventNumLock::KeyEventNumLock(std::optional<bool> on) : outer_(eventNumLock) { eventNumLock = on; }
KeyEventNumLock::~KeyEventNumLock() { eventNumLock = outer_; }

xcb_connection_t* QtKeyboardState::connection() {
    if (looked_) return connection_;
    xcb_connection_t* c = display();
    if (!c) return nullptr;
    return useExtension(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence);
}

xcb_connection_t* QtKeyboardState::display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) looked_ = true;
    return looked_ ? nullptr : x11->connection();
}

xcb_connection_t* QtKeyboardState::useExtension(xcb_connection_t* c, unsigned int sequence) {
    looked_ = true;
    xcb_xkb_use_extension_reply_t* reply = xcb_xkb_use_extension_reply(c, {sequence}, nullptr);
    if (reply && reply->supported) connection_ = c;
    std::free(reply);
    return connection_;
}

std::optional<bool> QtKeyboardState::numLockOn() {
    if (eventNumLock) return eventNumLock;
    xcb_connection_t* c = looked_ ? connection_ : display();
    if (!c) return std::nullopt;
    // The first read asks for the extension with the state's request right
    // behind it, and waits for both answers at once: one round trip to the
    // server instead of two, before the window's first frame.
    std::optional<unsigned int> use;
    if (!looked_) use = xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence;
    auto cookie = xcb_xkb_get_state(c, XCB_XKB_ID_USE_CORE_KBD);
    if (use && !useExtension(c, *use)) {
        xcb_discard_reply(c, cookie.sequence);
        return std::nullopt;
    }
    xcb_xkb_get_state_reply_t* reply = xcb_xkb_get_state_reply(c, cookie, nullptr);
    if (!reply) return std::nullopt;
    const bool on = (reply->lockedMods & kNumLockMask) != 0;
    std::free(reply);
    return on;
}

bool QtKeyboardState::get(KeyboardTable& table) {
    lastRead_ = numLockOn();
    if (!lastRead_) return false;
    table.fill(0);
    table[vk::NumLock] = *lastRead_ ? 1 : 0;
    return true;
}

bool QtKeyboardState::set(const KeyboardTable& table) {
    const std::optional<bool> current = lastRead_ ? lastRead_ : numLockOn();
    lastRead_.reset();
    if (!current) return false;
    const bool wanted = (table[vk::NumLock] & 1) != 0;
    if (wanted == *current) return true;
    xcb_connection_t* c = connection();
    xcb_xkb_latch_lock_state(c, XCB_XKB_ID_USE_CORE_KBD, kNumLockMask, wanted ? kNumLockMask : 0, 0, 0, 0, 0, 0);
    xcb_flush(c);
    if (eventNumLock) eventNumLock = wanted;
    return true;
}

}  // namespace vq
