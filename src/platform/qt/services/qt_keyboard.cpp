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
    looked_ = true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    xcb_connection_t* c = x11->connection();
    auto cookie = xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
    xcb_xkb_use_extension_reply_t* reply = xcb_xkb_use_extension_reply(c, cookie, nullptr);
    if (reply && reply->supported) connection_ = c;
    std::free(reply);
    return connection_;
}

std::optional<bool> QtKeyboardState::numLockOn() {
    if (eventNumLock) return eventNumLock;
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    auto cookie = xcb_xkb_get_state(c, XCB_XKB_ID_USE_CORE_KBD);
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
