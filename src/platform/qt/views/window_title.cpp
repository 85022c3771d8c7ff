#include "platform/qt/views/window_title.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace vq {

namespace {

xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, std::uint16_t(std::char_traits<char>::length(name)), name);
}

}  // namespace

void WindowTitle::set(const QString& title, bool fleeting) {
    if (fleeting && writeX11(title)) {
        ahead_ = true;
        return;
    }
    if (window_.windowTitle() != title) {
        notices_.hushed([&] { window_.setWindowTitle(title); });
        ahead_ = false;
        return;
    }
    // The widget holds it already, so Qt writes nothing: X may not.
    if (ahead_ && writeX11(title)) ahead_ = false;
}

bool WindowTitle::lookUp() {
    if (!looked_) {
        looked_ = true;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c || QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName()) return false;
        const xcb_intern_atom_cookie_t name = askAtom(c, "_NET_WM_NAME"), utf8 = askAtom(c, "UTF8_STRING");
        netWmName_ = atomOf(c, name);
        utf8String_ = atomOf(c, utf8);
        if (netWmName_ != XCB_ATOM_NONE && utf8String_ != XCB_ATOM_NONE) connection_ = c;
    }
    return connection_ != nullptr;
}

bool WindowTitle::writeX11(const QString& title) {
    // Qt writes WM_NAME as STRING (Latin-1) when the text fits it and as
    // compound text otherwise; only the first is written here. A title
    // Qt would change (an application display name appended, a "[*]"
    // placeholder) goes its way too.
    if (title.isEmpty() || title.contains(QLatin1String("[*]")) ||
        std::any_of(title.begin(), title.end(), [](QChar ch) { return ch.unicode() > 0xFF; }))
        return false;
    auto* c = lookUp() ? static_cast<xcb_connection_t*>(connection_) : nullptr;
    const xcb_window_t window = xcb_window_t(window_.internalWinId());
    if (!c || !window) return false;
    notices_.watchApart();
    const QByteArray utf8 = title.toUtf8();
    const QByteArray latin1 = title.toLatin1();
    notices_.hushed([&] {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmName_, utf8String_, 8, std::uint32_t(utf8.size()),
                            utf8.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            std::uint32_t(latin1.size()), latin1.constData());
    });
    return true;
}

}  // namespace vq
