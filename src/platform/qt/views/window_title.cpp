/*
 * Puts a window's title on X by one of two routes: both title properties written directly, or
 * QWidget::setWindowTitle for lasting titles and those that cannot go directly. Direct writes
 * prefer the connection apart from Qt's and fall back to Qt's own. Both set() and ahead() call
 * hold() first, which ends the running plan and brings shown_ up to date, since later steps
 * compare against it.
 */
#include "platform/qt/views/window_title.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vq {

namespace {

// Waits for the reply. A failed request gives XCB_ATOM_NONE, and the reply is the caller's to
// free.
xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// Only sends the request, so lookUp can send both before it waits for either: one round trip
// instead of two.
xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, std::uint16_t(std::char_traits<char>::length(name)), name);
}

void writeTitle(xcb_connection_t* c, xcb_window_t window, xcb_atom_t netWmName, xcb_atom_t utf8String,
                const QString& title) {
    const QByteArray utf8 = title.toUtf8();
    // Lossless only because writable() has refused characters above 0xFF. The lengths differ: "é"
    // is two bytes in UTF-8 and one here.
    const QByteArray latin1 = title.toLatin1();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmName, utf8String, 8, std::uint32_t(utf8.size()),
                        utf8.constData());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(latin1.size()), latin1.constData());
}

}  // namespace

// ---------------------------------------------------------------- WindowTitle

void WindowTitle::set(const QString& title, bool fleeting) {
    hold();
    if (fleeting && (title == shown_ || writeX11(title))) return;
    // After a lasting "A" and a fleeting "B", the widget still holds "A" while X shows "B". A
    // lasting "A" then skips this branch and is written directly below.
    if (window_.windowTitle() != title) {
        // What went out on another connection lands first.
        if (const auto writer = std::exchange(unsettled_, nullptr)) writer->settle();
        notices_.hushed([&] { window_.setWindowTitle(title); });
        shown_ = title;
        return;
    }
    // The widget holds it already, so Qt writes nothing: X may not.
    if (shown_ != title) writeX11(title);
}

void WindowTitle::hold() {
    if (!planned_) return;
    // No value means the plan wrote nothing since the last hold, so shown_ still stands.
    if (std::optional<QString> written = planned_->titles().hold()) shown_ = std::move(*written);
}

bool WindowTitle::canShowAhead(const QString& title) { return writable(title) && apart(); }

void WindowTitle::ahead(const QString& now, std::vector<TitleWriter::At> titles, TitleWriter::Clock::time_point next) {
    hold();
    if (now != shown_ && writable(now)) writeX11(now);
    if (titles.empty()) return;
    std::shared_ptr<PropertyNotices::Writer> on = apart();
    TitleWriter::Write write = writerApart(on);
    // Without a connection apart there is no plan, but `now` may already have been written above.
    if (!write) return;
    on->titles().plan(std::move(titles), std::move(write), next);
    unsettled_ = planned_ = std::move(on);
}

bool WindowTitle::lookUp() {
    if (!looked_) {
        // Set before the attempt, so a failure is remembered too and not tried again.
        looked_ = true;
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        // With a display name of its own, Qt appends it to titles, and a direct write would differ
        // from Qt's.
        if (!c || QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName()) return false;
        const xcb_intern_atom_cookie_t name = askAtom(c, "_NET_WM_NAME"), utf8 = askAtom(c, "UTF8_STRING");
        netWmName_ = atomOf(c, name);
        utf8String_ = atomOf(c, utf8);
        if (netWmName_ != XCB_ATOM_NONE && utf8String_ != XCB_ATOM_NONE) connection_ = c;
    }
    return connection_ != nullptr;
}

// Qt writes WM_NAME as STRING (Latin-1) when the text fits it and as
// compound text otherwise; only the first is written here. A title Qt would
// change (an application display name appended, a "[*]" placeholder) goes
// its way too.
bool WindowTitle::writable(const QString& title) {
    // "é" (U+00E9) passes, "€" (U+20AC) does not. internalWinId() is 0 until the native window
    // exists and, unlike winId(), does not create it.
    return !title.isEmpty() && !title.contains(QLatin1String("[*]")) &&
           std::none_of(title.begin(), title.end(), [](QChar ch) { return ch.unicode() > 0xFF; }) && lookUp() &&
           window_.internalWinId();
}

std::shared_ptr<PropertyNotices::Writer> WindowTitle::apart() {
    if (!lookUp()) return nullptr;
    notices_.watchApart();
    return notices_.writerApart();
}

// A writer of titles on the connection apart from Qt's, for this window as
// it is now; none when there is no such connection.
TitleWriter::Write WindowTitle::writerApart(std::shared_ptr<PropertyNotices::Writer> on) {
    const xcb_window_t window = xcb_window_t(window_.internalWinId());
    if (!on || !window) return nullptr;
    // Window and atoms are captured by value, so the writing thread never touches this object or
    // the widget.
    return [on = std::move(on), window, name = netWmName_, utf8 = utf8String_](const QString& title) {
        on->write([&](xcb_connection_t* c) { writeTitle(c, window, name, utf8, title); });
    };
}

bool WindowTitle::writeX11(const QString& title) {
    if (!writable(title)) return false;
    std::shared_ptr<PropertyNotices::Writer> on = apart();
    if (const TitleWriter::Write write = writerApart(on)) {
        write(title);
        // Remembered so that set() settles this connection before Qt writes on its own.
        unsettled_ = std::move(on);
    } else {
        const xcb_window_t window = xcb_window_t(window_.internalWinId());
        notices_.writeUnheard(static_cast<xcb_connection_t*>(connection_),
                              [&](xcb_connection_t* on) { writeTitle(on, window, netWmName_, utf8String_, title); });
    }
    shown_ = title;
    return true;
}

}  // namespace vq
