/*
 * Fetches the clipboard's text over a private X connection, on a worker thread that sleeps until a
 * request number arrives. open() prepares the connection, a requestor window and the atoms, and
 * only then starts the thread. From there request() merely records a number under the mutex, run()
 * picks it up, readOnce() does the X exchange, and the result goes out through the callback. The
 * mutex guards the request numbers and the stop flag. The destructor has to interrupt two
 * different sleeps, the condition variable and the poll, before it joins.
 */
#include "platform/qt/services/xcb_clipboard_reader.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace vq {

namespace {

// A power of two, so the walk through the properties stays even when the unsigned serial_ wraps to
// 0.
constexpr unsigned kProperties = 8;

// Only sends the question; atomOf() collects the answer, so many can be under way together.
xcb_intern_atom_cookie_t askAtom(xcb_connection_t* c, const std::string& name) {
    return xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.c_str());
}

// Blocks until the answer is in. A failed request gives XCB_ATOM_NONE, and free() accepts the null
// reply.
xcb_atom_t atomOf(xcb_connection_t* c, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

}  // namespace

// Owns the X connection and the eventfd, so each early return of open() releases whatever was made
// so far. The window needs no call of its own: the server destroys it when the connection closes.
struct XcbClipboardReader::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = 0, utf8 = 0, incr = 0;
    // A property a request, in turn, so that a late answer to a request given
    // up on is told apart from the answer to the current one.
    xcb_atom_t properties[kProperties] = {};
    int wakeFd = -1;
    ~Connection() {
        if (c) xcb_disconnect(c);
        if (wakeFd >= 0) ::close(wakeFd);
    }
};

std::unique_ptr<XcbClipboardReader> XcbClipboardReader::open(Done done, int timeoutMs) {
    auto x = std::make_unique<Connection>();
    x->c = xcb_connect(nullptr, nullptr);
    if (!x->c || xcb_connection_has_error(x->c)) return nullptr;
    const xcb_setup_t* setup = xcb_get_setup(x->c);
    xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen) return nullptr;
    x->window = xcb_generate_id(x->c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Never mapped: it is there only as the requestor, on which the clipboard's owner leaves its
    // answer as a property.
    xcb_create_window(x->c, XCB_COPY_FROM_PARENT, x->window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    // All asked for at once: one round trip to the server, not one an atom.
    const xcb_intern_atom_cookie_t clipboard = askAtom(x->c, "CLIPBOARD");
    const xcb_intern_atom_cookie_t utf8 = askAtom(x->c, "UTF8_STRING");
    const xcb_intern_atom_cookie_t incr = askAtom(x->c, "INCR");
    xcb_intern_atom_cookie_t properties[kProperties];
    for (unsigned i = 0; i < kProperties; ++i) properties[i] = askAtom(x->c, "VQ_CLIPBOARD_" + std::to_string(i));
    x->clipboard = atomOf(x->c, clipboard);
    x->utf8 = atomOf(x->c, utf8);
    x->incr = atomOf(x->c, incr);
    for (unsigned i = 0; i < kProperties; ++i) x->properties[i] = atomOf(x->c, properties[i]);
    xcb_flush(x->c);
    if (xcb_connection_has_error(x->c)) return nullptr;
    x->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (x->wakeFd < 0) return nullptr;
    return std::unique_ptr<XcbClipboardReader>(new XcbClipboardReader(std::move(x), std::move(done), timeoutMs));
}

XcbClipboardReader::XcbClipboardReader(std::unique_ptr<Connection> connection, Done done, int timeoutMs)
    : x_(std::move(connection)), done_(std::move(done)), timeoutMs_(timeoutMs) {
    // Started in the body, when the other members are initialised, as run() uses them at once.
    thread_ = std::thread([this] { run(); });
}

XcbClipboardReader::~XcbClipboardReader() {
    {
        std::lock_guard lock(mutex_);
        // Set before either wake-up, so that the thread finds it true whichever wait it comes out
        // of.
        stopping_ = true;
    }
    wake_.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(x_->wakeFd, &one, sizeof one);  // out of a wait for an owner
    thread_.join();
}

// Returns without waiting for a read. A number equal to the last one served, or 0 as the very
// first, starts nothing, since run() looks for a difference.
void XcbClipboardReader::request(std::uint64_t number) {
    {
        std::lock_guard lock(mutex_);
        wanted_ = number;
    }
    wake_.notify_all();
}

void XcbClipboardReader::run() {
    for (;;) {
        std::uint64_t number;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || wanted_ != served_; });
            if (stopping_) return;
            // Numbers that arrive during a read collapse into the last. With 5 being read and 6
            // then 7 requested, the text for 5 is dropped, 7 is served next and 6 is never
            // answered.
            number = served_ = wanted_;
        }
        std::optional<QString> text = readOnce();
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            if (wanted_ != number) continue;  // a newer change: read again
        }
        // Called with the mutex released, so the callback may itself call request().
        done_(number, std::move(text));
    }
}

std::optional<QString> XcbClipboardReader::readOnce() {
    xcb_connection_t* c = x_->c;
    if (xcb_connection_has_error(c)) return std::nullopt;
    // Each target gets its own deadline, so a late refusal of the first followed by silence on the
    // second can take nearly twice the timeout.
    for (const xcb_atom_t target : {x_->utf8, xcb_atom_t(XCB_ATOM_STRING)}) {
        // Serial 9, for example, takes property 1, last used eight requests before.
        const xcb_atom_t property = x_->properties[serial_++ % kProperties];
        // Clears what an earlier answer may have left under this name before it is used again.
        xcb_delete_property(c, x_->window, property);
        xcb_convert_selection(c, x_->window, x_->clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);

        // Wait for this request's SelectionNotify, up to the timeout.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
        bool answered = false, refused = false;
        while (!answered) {
            // The queue is emptied before each poll: events xcb has already read from the socket
            // would not make it readable again.
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                // The top bit marks an event sent by another client, as an owner's SelectionNotify
                // is, so it is masked off.
                if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
                    auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
                    if (notify->target == target && (notify->property == property || notify->property == XCB_NONE) &&
                        notify->requestor == x_->window) {
                        answered = true;
                        refused = notify->property == XCB_NONE;
                    }
                }
                std::free(event);
                if (answered) break;
            }
            if (answered) break;
            if (xcb_connection_has_error(c)) return std::nullopt;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0) return std::nullopt;  // an owner that does not answer
            pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {x_->wakeFd, POLLIN, 0}};
            ::poll(fds, 2, int(left));
            {
                std::lock_guard lock(mutex_);
                // The eventfd is never read and stays readable, so a stop signalled just before
                // the poll is not missed.
                if (stopping_) return std::nullopt;
            }
        }
        if (refused) continue;  // no such target: try the next

        // The whole property, deleted as it is read.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 1, x_->window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x7fffffff), nullptr);
        // From here nothing falls back to the next target: once an owner has accepted one, its
        // result is final.
        if (!reply) return std::nullopt;
        std::optional<QString> text;
        if (reply->type == x_->incr) {
            text = std::nullopt;  // a transfer in pieces: far more than is ever taken
        } else if (reply->format == 8 && reply->bytes_after == 0) {
            const char* bytes = static_cast<const char*>(xcb_get_property_value(reply));
            const int length = xcb_get_property_value_length(reply);
            // The length is passed because the bytes need not end in a null. A text of length 0
            // gives an empty string, not nullopt.
            text = target == x_->utf8 ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);
        }
        std::free(reply);
        return text;
    }
    // Both targets were refused, which is also how the server answers when the clipboard has no
    // owner.
    return std::nullopt;
}

}  // namespace vq
