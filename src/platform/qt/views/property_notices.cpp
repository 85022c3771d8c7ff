#include "platform/qt/views/property_notices.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace vq {

namespace {

constexpr std::uint32_t kPropertyChange = XCB_EVENT_MASK_PROPERTY_CHANGE;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const std::string& name) {
    return xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.c_str());
}

xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    const ReplyPtr<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookie, nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

int screenOf(xcb_connection_t* c, xcb_window_t root) {
    int n = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++n)
        if (it.data->root == root) return n;
    return 0;
}

}  // namespace

// A window manager may write every title it is given back into properties of
// the window (openbox: _NET_WM_VISIBLE_NAME and _NET_WM_VISIBLE_ICON_NAME),
// and each such notice wakes Qt's X thread and then the main thread, for
// nothing. X gives a window's property notices whole or not at all, so they
// are watched here instead, on a connection of this object's own, by a thread
// that sleeps in it: the notices of the titles are dropped, and so are those
// of the user time Qt writes at each key press (they would only tell Qt a
// time the key gave it already); every other one is sent on to the window,
// with no event mask, which X delivers to the window's creator, Qt's
// connection. Qt still sees the window's state, its
// WM_STATE and its frame extents change; its own connection no longer asks
// for the window's notices, so a write needs none held back.
class PropertyNotices::Apart : public PropertyNotices::Writer {
public:
    static std::shared_ptr<Apart> watch(xcb_connection_t* qt, xcb_window_t window, std::uint32_t qtMask);
    ~Apart() override {
        writer_.stop();
        xcb_disconnect(own_);
    }
    Apart(const Apart&) = delete;
    Apart& operator=(const Apart&) = delete;
    xcb_window_t window() const { return window_; }
    // The server held, as hushed() does, so that no other client's change
    // falls unseen in the gap.
    void write(const std::function<void(xcb_connection_t*)>& write) override {
        const std::uint32_t none = 0;
        xcb_grab_server(own_);
        xcb_change_window_attributes(own_, window_, XCB_CW_EVENT_MASK, &none);
        write(own_);
        xcb_change_window_attributes(own_, window_, XCB_CW_EVENT_MASK, &kPropertyChange);
        xcb_ungrab_server(own_);
        xcb_flush(own_);
    }
    void settle() override { std::free(xcb_get_input_focus_reply(own_, xcb_get_input_focus(own_), nullptr)); }
    TitleWriter& titles() override { return writer_; }

private:
    Apart(xcb_connection_t* own, xcb_window_t window) : own_(own), window_(window) {}
    bool title(xcb_atom_t atom) const { return std::find(titles_.begin(), titles_.end(), atom) != titles_.end(); }
    bool dropped(xcb_atom_t atom) const { return title(atom) || (userTime_ && atom == userTime_); }
    // Whatever came: false once the connection is broken.
    bool read() {
        bool sent = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(own_)) {
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
                const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (notice->window == window_ && !dropped(notice->atom)) {
                    xcb_send_event(own_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(event));
                    sent = true;
                }
            }
            std::free(event);
        }
        if (sent) xcb_flush(own_);
        return !xcb_connection_has_error(own_);
    }

    xcb_connection_t* own_;
    xcb_window_t window_;
    std::array<xcb_atom_t, 6> titles_{};
    xcb_atom_t userTime_ = 0;
    // Its thread sleeps in the connection too, and reads the manager's
    // echo of each title of the animation at the next one.
    TitleWriter writer_;
};

std::shared_ptr<PropertyNotices::Apart> PropertyNotices::Apart::watch(xcb_connection_t* qt, xcb_window_t window,
                                                                      std::uint32_t qtMask) {
    // The display Qt opened: it took it from DISPLAY too.
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    std::shared_ptr<Apart> apart(new Apart(own, window));
    if (xcb_connection_has_error(own)) return nullptr;
    const char* const names[] = {"_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_WM_VISIBLE_NAME",
                                 "_NET_WM_VISIBLE_ICON_NAME", "_NET_WM_USER_TIME"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) cookies[i] = askAtom(own, names[i]);
    apart->titles_ = {XCB_ATOM_WM_NAME,        XCB_ATOM_WM_ICON_NAME,   atomOf(own, cookies[0]),
                      atomOf(own, cookies[1]), atomOf(own, cookies[2]), atomOf(own, cookies[3])};
    apart->userTime_ = atomOf(own, cookies[4]);
    // Asked for here before Qt stops asking, so no notice falls between:
    // one that comes meanwhile reaches Qt twice, which it takes as once.
    const xcb_void_cookie_t asked =
        xcb_change_window_attributes_checked(own, window, XCB_CW_EVENT_MASK, &kPropertyChange);
    if (const ReplyPtr<xcb_generic_error_t> error{xcb_request_check(own, asked)}) return nullptr;
    apart->writer_.watch(xcb_get_file_descriptor(own), [a = apart.get()] { return a->read(); });
    const std::uint32_t without = qtMask & ~kPropertyChange;
    xcb_change_window_attributes(qt, window, XCB_CW_EVENT_MASK, &without);
    xcb_flush(qt);
    return apart;
}

// With no window manager running, nobody asks for the window's property
// notices: writes on any connection but Qt's go unheard.
class PropertyNotices::Own : public PropertyNotices::Writer {
public:
    static std::shared_ptr<Own> open() {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return nullptr;
        }
        return std::shared_ptr<Own>(new Own(c));
    }
    ~Own() override {
        writer_.stop();
        xcb_disconnect(c_);
    }
    Own(const Own&) = delete;
    Own& operator=(const Own&) = delete;
    void write(const std::function<void(xcb_connection_t*)>& write) override {
        write(c_);
        xcb_flush(c_);
    }
    void settle() override { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
    TitleWriter& titles() override { return writer_; }

private:
    explicit Own(xcb_connection_t* c) : c_(c) {}
    xcb_connection_t* c_;
    TitleWriter writer_;
};

PropertyNotices::PropertyNotices(QWidget& window) : window_(window) {}

std::shared_ptr<PropertyNotices::Writer> PropertyNotices::writerApart() {
    if (!lookUp()) return nullptr;
    if (apart_) return apart_;
    if (!off_) return nullptr;
    if (!ownTried_) {
        ownTried_ = true;
        own_ = Own::open();
    }
    return own_;
}

PropertyNotices::~PropertyNotices() {
    if (filtering_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    if (apart_ && apart_->window() == xcb_window_t(window_.internalWinId())) {
        auto* c = static_cast<xcb_connection_t*>(connection_);
        xcb_change_window_attributes(c, xwindow_, XCB_CW_EVENT_MASK, &mask_);
        xcb_flush(c);
    }
}

// A manager that says it shows visible names is taken to echo every title.
bool PropertyNotices::managerEchoesTitles() {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const xcb_intern_atom_cookie_t visibleCookie = askAtom(c, "_NET_WM_VISIBLE_NAME");
    const xcb_intern_atom_cookie_t supportedCookie = askAtom(c, "_NET_SUPPORTED");
    const xcb_atom_t visible = atomOf(c, visibleCookie), supported = atomOf(c, supportedCookie);
    const ReplyPtr<xcb_query_tree_reply_t> placed(xcb_query_tree_reply(c, xcb_query_tree(c, xwindow_), nullptr));
    if (!visible || !supported || !placed) return false;
    const ReplyPtr<xcb_get_property_reply_t> listed(
        xcb_get_property_reply(c, xcb_get_property(c, 0, placed->root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!listed || listed->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(listed.get()));
    const int count = xcb_get_property_value_length(listed.get()) / 4;
    return std::find(atoms, atoms + count, visible) != atoms + count;
}

void PropertyNotices::writeUnheard(xcb_connection_t* qt, const std::function<void(xcb_connection_t*)>& write) {
    if (apart_ && lookUp() && apart_) {
        apart_->write(write);
        return;
    }
    hushed([&] { write(qt); });
}

void PropertyNotices::watchApart() {
    if (off_ || !lookUp() || xwindow_ == apartTried_) return;
    apartTried_ = xwindow_;
    if (!(mask_ & kPropertyChange) || !managerEchoesTitles()) return;
    apart_ = Apart::watch(static_cast<xcb_connection_t*>(connection_), xwindow_, mask_);
}

bool PropertyNotices::lookUp() {
    if (!connection_) {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        connection_ = x11 ? x11->connection() : nullptr;
    }
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const xcb_window_t window = xcb_window_t(window_.internalWinId());
    if (!c || !window) return false;
    if (window != xwindow_) {
        // A window made anew carries Qt's mask again.
        xwindow_ = window;
        apart_.reset();
        const ReplyPtr<xcb_get_window_attributes_reply_t> r(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
        mask_ = r ? r->your_event_mask : 0;
        if (off_) {
            const std::uint32_t without = mask_ & ~kPropertyChange;
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &without);
        }
    }
    return true;
}

void PropertyNotices::attach() {
    if (attached_ || !lookUp()) return;
    attached_ = true;
    if (!(mask_ & kPropertyChange) || managerRunning()) return;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const std::uint32_t without = mask_ & ~kPropertyChange;
    xcb_change_window_attributes(c, xwindow_, XCB_CW_EVENT_MASK, &without);
    xcb_flush(c);
    off_ = true;
    // Installed before the event loop runs again: a manager that starts
    // after the look above is seen as it comes.
    QCoreApplication::instance()->installNativeEventFilter(this);
    filtering_ = true;
}

// A manager owns the screen's WM_Sn selection, or names itself on the root
// window, or has reparented the window already. A name left behind by one
// that died counts: the notices stay on, as they would anyway.
bool PropertyNotices::managerRunning() {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const xcb_query_tree_cookie_t tree = xcb_query_tree(c, xwindow_);
    const char* const names[] = {"_NET_SUPPORTING_WM_CHECK", "MANAGER",        "_NET_WM_STATE", "WM_STATE",
                                 "_NET_FRAME_EXTENTS",       "VQ_NOTICES_BACK"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) cookies[i] = askAtom(c, names[i]);
    const ReplyPtr<xcb_query_tree_reply_t> placed(xcb_query_tree_reply(c, tree, nullptr));
    supportingCheck_ = atomOf(c, cookies[0]);
    manager_ = atomOf(c, cookies[1]);
    for (int i = 0; i < 3; ++i) reread_[i] = atomOf(c, cookies[2 + i]);
    back_ = atomOf(c, cookies[5]);
    if (!placed) return true;
    root_ = placed->root;
    if (placed->parent != placed->root) return true;
    managerSelection_ = atomOf(c, askAtom(c, "WM_S" + std::to_string(screenOf(c, root_))));
    if (!supportingCheck_ || !manager_ || !managerSelection_ || !back_) return true;

    const xcb_get_selection_owner_cookie_t owner = xcb_get_selection_owner(c, managerSelection_);
    const xcb_get_property_cookie_t check = xcb_get_property(c, 0, root_, supportingCheck_, XCB_ATOM_WINDOW, 0, 1);
    const ReplyPtr<xcb_get_selection_owner_reply_t> owned(xcb_get_selection_owner_reply(c, owner, nullptr));
    const ReplyPtr<xcb_get_property_reply_t> named(xcb_get_property_reply(c, check, nullptr));
    return !owned || owned->owner != XCB_WINDOW_NONE || !named || xcb_get_property_value_length(named.get()) > 0;
}

bool PropertyNotices::holdBack() {
    if (!lookUp() || off_ || apart_ || !(mask_ & kPropertyChange)) return false;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const std::uint32_t without = mask_ & ~kPropertyChange;
    xcb_grab_server(c);
    xcb_change_window_attributes(c, xwindow_, XCB_CW_EVENT_MASK, &without);
    return true;
}

// Qt's own writes through Xlib (WM_NAME) sit in Xlib's buffer, which the
// next request on the connection sends ahead of itself: they land before the
// notices are asked for again, or, with none turned off, before a no-op that
// sends them now rather than with whatever request comes next.
void PropertyNotices::giveBack(bool held) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    if (!c) return;
    if (held) {
        xcb_change_window_attributes(c, xwindow_, XCB_CW_EVENT_MASK, &mask_);
        xcb_ungrab_server(c);
    } else {
        xcb_no_operation(c);
    }
    xcb_flush(c);
}

void PropertyNotices::turnOn() {
    if (!off_) return;
    off_ = false;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_change_window_attributes(c, xwindow_, XCB_CW_EVENT_MASK, &mask_);
    // An empty append changes nothing but brings a notice with the server's
    // time, which the notices told to Qt then carry.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, xwindow_, back_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(c);
}

// The manager may have set the window's state and frame before the notices
// were back: Qt is told of each as if it had just changed, and reads them.
// Sent with no event mask, they reach only the window's creator, Qt's
// connection: the manager hears nothing.
void PropertyNotices::tellQtToReread(std::uint32_t time) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    xcb_delete_property(c, xwindow_, back_);
    for (const xcb_atom_t atom : reread_) {
        if (!atom) continue;
        xcb_property_notify_event_t notice{};
        notice.response_type = XCB_PROPERTY_NOTIFY;
        notice.window = xwindow_;
        notice.atom = atom;
        notice.time = time;
        notice.state = XCB_PROPERTY_NEW_VALUE;
        char event[32] = {};
        static_assert(sizeof(notice) <= sizeof(event));
        std::memcpy(event, &notice, sizeof(notice));
        xcb_send_event(c, 0, xwindow_, 0, event);
    }
    xcb_flush(c);
    QCoreApplication::instance()->removeNativeEventFilter(this);
    filtering_ = false;
}

bool PropertyNotices::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
    case XCB_REPARENT_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (e->window == xwindow_ && e->parent != root_) turnOn();
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (e->window == root_ && e->atom == supportingCheck_ && e->state == XCB_PROPERTY_NEW_VALUE) turnOn();
        if (e->window == xwindow_ && e->atom == back_ && !off_) tellQtToReread(e->time);
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (e->window == root_ && e->type == manager_ && e->format == 32 && e->data.data32[1] == managerSelection_)
            turnOn();
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace vq
