#include "platform/qt/views/window_title.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#include <sys/socket.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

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

xcb_atom_t atomNamed(xcb_connection_t* c, const char* name) { return atomOf(c, askAtom(c, name)); }

}  // namespace

// A window manager may write every title it is given back into properties of
// the window (openbox: _NET_WM_VISIBLE_NAME and _NET_WM_VISIBLE_ICON_NAME),
// and each such notice wakes Qt's X thread and then the main thread, for
// nothing. X gives a window's property notices whole or not at all, so they
// are watched here instead, on a connection of this object's own, by a thread
// that sleeps in it: the notices of the titles are dropped, and every other
// one is sent on to the window, with no event mask, which X delivers to the
// window's creator, Qt's connection. Qt still sees the window's state, its
// WM_STATE and its frame extents change; its own connection no longer asks
// for the window's notices.
class WindowTitle::Notices {
public:
    static std::unique_ptr<Notices> watch(xcb_connection_t* qt, xcb_window_t window);
    ~Notices() {
        if (thread_.joinable()) {
            // Wakes the thread out of its wait: the connection reads its end.
            ::shutdown(xcb_get_file_descriptor(own_), SHUT_RDWR);
            thread_.join();
        }
        xcb_disconnect(own_);
    }
    xcb_window_t window() const { return window_; }
    // Qt's connection asks for the notices again, the window being still there.
    void giveBack() {
        xcb_change_window_attributes(qt_, window_, XCB_CW_EVENT_MASK, &qtMask_);
        xcb_flush(qt_);
    }

private:
    Notices(xcb_connection_t* qt, xcb_connection_t* own, xcb_window_t window) : qt_(qt), own_(own), window_(window) {}
    bool title(xcb_atom_t atom) const { return std::find(titles_.begin(), titles_.end(), atom) != titles_.end(); }
    void run() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(own_)) {
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
                const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (notice->window == window_ && !title(notice->atom)) {
                    xcb_send_event(own_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(event));
                    xcb_flush(own_);
                }
            }
            std::free(event);
        }
    }

    xcb_connection_t* qt_;
    xcb_connection_t* own_;
    xcb_window_t window_;
    std::uint32_t qtMask_ = 0;
    std::array<xcb_atom_t, 6> titles_{};
    std::thread thread_;
};

std::unique_ptr<WindowTitle::Notices> WindowTitle::Notices::watch(xcb_connection_t* qt, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(qt, xcb_get_window_attributes(qt, window), nullptr);
    const std::uint32_t qtMask = attributes ? attributes->your_event_mask : 0;
    std::free(attributes);
    if (!(qtMask & XCB_EVENT_MASK_PROPERTY_CHANGE)) return nullptr;
    // The display Qt opened: it took it from DISPLAY too.
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(own)) {
        xcb_disconnect(own);
        return nullptr;
    }
    std::unique_ptr<Notices> notices(new Notices(qt, own, window));
    notices->qtMask_ = qtMask;
    const xcb_intern_atom_cookie_t names[] = {askAtom(own, "_NET_WM_NAME"), askAtom(own, "_NET_WM_ICON_NAME"),
                                              askAtom(own, "_NET_WM_VISIBLE_NAME"),
                                              askAtom(own, "_NET_WM_VISIBLE_ICON_NAME")};
    notices->titles_ = {XCB_ATOM_WM_NAME,      XCB_ATOM_WM_ICON_NAME, atomOf(own, names[0]),
                        atomOf(own, names[1]), atomOf(own, names[2]), atomOf(own, names[3])};
    // Asked for here before Qt stops asking, so no notice falls between:
    // one that comes meanwhile reaches Qt twice, which it takes as once.
    const std::uint32_t watched = XCB_EVENT_MASK_PROPERTY_CHANGE;
    const xcb_void_cookie_t asked = xcb_change_window_attributes_checked(own, window, XCB_CW_EVENT_MASK, &watched);
    if (xcb_generic_error_t* error = xcb_request_check(own, asked)) {
        std::free(error);
        return nullptr;
    }
    notices->thread_ = std::thread([n = notices.get()] { n->run(); });
    const std::uint32_t without = qtMask & ~std::uint32_t(XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_change_window_attributes(qt, window, XCB_CW_EVENT_MASK, &without);
    xcb_flush(qt);
    return notices;
}

WindowTitle::WindowTitle(QWidget& window) : window_(window) {}

WindowTitle::~WindowTitle() {
    if (notices_ && notices_->window() == xcb_window_t(window_.internalWinId())) notices_->giveBack();
}

// Once, at the first fleeting title: a window manager that says it shows
// visible names is taken to echo every title.
void WindowTitle::watchNotices(std::uint32_t window) {
    if (window == noticesTried_) return;
    noticesTried_ = window;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    static const bool echoes = [c] {
        const xcb_atom_t visible = atomNamed(c, "_NET_WM_VISIBLE_NAME");
        const xcb_atom_t supported = atomNamed(c, "_NET_SUPPORTED");
        if (visible == XCB_ATOM_NONE || supported == XCB_ATOM_NONE) return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
        bool found = false;
        if (r && r->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
            const int count = xcb_get_property_value_length(r) / 4;
            found = std::find(atoms, atoms + count, visible) != atoms + count;
        }
        std::free(r);
        return found;
    }();
    if (!echoes) return;
    // A window made anew (its flags changed) is watched anew.
    notices_.reset();
    notices_ = Notices::watch(c, window);
}

void WindowTitle::set(const QString& title, bool fleeting) {
    if (fleeting && writeX11(title)) {
        ahead_ = true;
        return;
    }
    if (window_.windowTitle() != title) {
        hushed([&] { window_.setWindowTitle(title); });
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

// Qt watches the window's properties for the window manager's changes (its
// state, its frame); the notices of the title's writes would only wake it
// for nothing. They are not asked for while the title is written, the server
// held meanwhile so that no other client's change falls in the gap unseen.
// The other clients get their notices. Qt's own write puts WM_NAME in
// Xlib's buffer, which the next request on the connection sends ahead of
// itself: it lands before the notices are asked for again.
template <class Write>
void WindowTitle::hushed(Write&& write) {
    const xcb_window_t window = xcb_window_t(window_.internalWinId());
    auto* c = lookUp() ? static_cast<xcb_connection_t*>(connection_) : nullptr;
    if (!c || !window) {
        write();
        return;
    }
    // Qt's connection asks for none of the window's notices now. A request
    // of its own sends what Xlib holds ahead of it.
    if (notices_ && notices_->window() == window) {
        write();
        xcb_no_operation(c);
        xcb_flush(c);
        return;
    }
    if (window != maskWindow_) {
        maskWindow_ = window;
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
        eventMask_ = r ? r->your_event_mask : 0;
        std::free(r);
    }
    const bool hush = eventMask_ & XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (hush) {
        const std::uint32_t without = eventMask_ & ~std::uint32_t(XCB_EVENT_MASK_PROPERTY_CHANGE);
        xcb_grab_server(c);
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &without);
    }
    write();
    if (hush) {
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &eventMask_);
        xcb_ungrab_server(c);
    }
    xcb_flush(c);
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
    watchNotices(window);
    const QByteArray utf8 = title.toUtf8();
    const QByteArray latin1 = title.toLatin1();
    hushed([&] {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmName_, utf8String_, 8, std::uint32_t(utf8.size()),
                            utf8.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            std::uint32_t(latin1.size()), latin1.constData());
    });
    return true;
}

}  // namespace vq
