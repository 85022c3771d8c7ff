#include "platform/qt/services/window_frame.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace vq {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window manager's name, as it writes it on its check window.
QByteArray windowManagerName(xcb_connection_t* c, xcb_window_t root) {
    const ReplyPtr<xcb_get_property_reply_t> check(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!check || check->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(check.get()) != 4) return {};
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const ReplyPtr<xcb_get_property_reply_t> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64), nullptr));
    if (!name) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()));
}

// Openbox keeps a dialog wholly on the screen, not a toolbar window: a box
// that Qt would centre over a window at the top of the screen, clamped to
// the screen without its frame, would have its title above the screen. It
// is centred here instead, frame and all, as its parent is framed.
void placeOverParent(QWidget& box) {
    const QWidget* parent = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : box.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect outer = parent ? parent->frameGeometry() : room, inner = parent ? parent->geometry() : room;
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QSize size = box.size();
    QPoint at = outer.center() - QPoint(size.width() / 2, size.height() / 2);
    const int left = room.left() + frame.left(), top = room.top() + frame.top();
    at.setX(std::clamp(at.x(), left, std::max(left, room.right() + 1 - frame.right() - size.width())));
    at.setY(std::clamp(at.y(), top, std::max(top, room.bottom() + 1 - frame.bottom() - size.height())));
    box.move(at);
}

// Openbox reads a window's type as it maps it; Qt makes the window just
// before its show event and maps it right after, so the type is set there.
// (winId() earlier would make every widget of the opener a native window.)
// A box takes its size and Qt's place for it in that same event: it is
// placed again right after it.
class OnFirstShow : public QObject {
public:
    OnFirstShow(QWidget& dialog, xcb_connection_t* c)
        : QObject(&dialog), connection_(c), placedByOwner_(dialog.testAttribute(Qt::WA_Moved)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || inShow_) return false;
        auto& dialog = static_cast<QWidget&>(*watched);
        dialog.removeEventFilter(this);
        deleteLater();
        if (!announceAsToolbar(xcb_window_t(dialog.internalWinId())) || placedByOwner_) return false;
        inShow_ = true;
        QCoreApplication::sendEvent(&dialog, event);
        inShow_ = false;
        placeOverParent(dialog);
        return true;
    }

private:
    bool announceAsToolbar(xcb_window_t window) const {
        xcb_connection_t* c = connection_;
        if (!window) return false;
        const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || windowManagerName(c, tree->root) != "Openbox") return false;
        const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
        if (type == XCB_ATOM_NONE) return false;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &type);
        xcb_flush(c);
        return true;
    }

    xcb_connection_t* connection_;
    bool placedByOwner_;  // a form places itself; a box is placed by Qt
    bool inShow_ = false;
};

}  // namespace

void askForCloseBoxOnly(QWidget& dialog) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c) dialog.installEventFilter(new OnFirstShow(dialog, c));
}

}  // namespace vq
