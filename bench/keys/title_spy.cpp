// Logs a window's titles as the X server saw them change: each
// PropertyNotify of _NET_WM_NAME with the server's time and the title read
// back at once. Given two windows (each on its display), it also lines the
// two logs up and tells how far their captions and the spacing between them
// differ, which is how bench/keys/measure checks that its title-only program
// shows what the calculator shows, when it shows it.
//
//   title_spy SECONDS DISPLAY WINDOW [DISPLAY WINDOW]
//
// The logs go to stdout, one line a change: the window's place in the
// arguments (0 or 1), the server time in ms, the title.
#include "xcb_atom.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using vq::bench::atom;

struct Change {
    std::uint32_t at;  // server ms
    std::string title;
};

struct Watched {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    std::vector<Change> log;
};

std::string title(Watched& w) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        w.c, xcb_get_property(w.c, 0, w.window, w.netWmName, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::string t;
    if (r) t.assign(static_cast<const char*>(xcb_get_property_value(r)), std::size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return t;
}

void drain(Watched& w) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(w.c)) {
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == w.window && p->atom == w.netWmName && p->state == XCB_PROPERTY_NEW_VALUE)
                w.log.push_back({p->time, title(w)});
        }
        std::free(e);
    }
}

std::uint32_t gap(const std::vector<Change>& log, std::size_t i) { return log[i].at - log[i - 1].at; }

// Where b's log best lines up with a's from a's second change on: the most
// captions alike over the changes both logged.
std::size_t lineUp(const std::vector<Change>& a, const std::vector<Change>& b, std::size_t* alike) {
    std::size_t best = 0;
    *alike = 0;
    for (std::size_t k = 1; k < b.size(); ++k) {
        std::size_t same = 0;
        for (std::size_t i = 1; i < a.size() && k + i - 1 < b.size(); ++i) same += a[i].title == b[k + i - 1].title;
        if (same > *alike) *alike = same, best = k;
    }
    return best;
}

void compare(const std::vector<Change>& a, const std::vector<Change>& b) {
    std::size_t alike = 0;
    const std::size_t k = lineUp(a, b, &alike);
    std::size_t compared = 0;
    std::vector<long> off;  // spacing of b less a's, ms
    for (std::size_t i = 2; i < a.size() && k + i - 1 < b.size(); ++i) {
        ++compared;
        if (a[i].title == b[k + i - 1].title && a[i - 1].title == b[k + i - 2].title)
            off.push_back(long(gap(b, k + i - 1)) - long(gap(a, i)));
    }
    if (off.empty()) {
        std::printf("titles: nothing to compare (%zu and %zu changes)\n", a.size(), b.size());
        return;
    }
    std::vector<long> size(off.size());
    std::transform(off.begin(), off.end(), size.begin(), [](long d) { return std::labs(d); });
    std::sort(size.begin(), size.end());
    const auto over = std::count_if(size.begin(), size.end(), [](long d) { return d > 5; });
    std::printf(
        "titles: %zu changes lined up, %zu captions differ; spacing differs by a median %ld ms, "
        "at most %ld ms, over 5 ms at %ld\n",
        compared + 1, compared + 1 - alike, size[size.size() / 2], size.back(), long(over));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: title_spy SECONDS DISPLAY WINDOW [DISPLAY WINDOW]\n");
        return 2;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(long(std::atof(argv[1]) * 1000));
    std::vector<Watched> watched((argc - 2) / 2);
    for (std::size_t i = 0; i < watched.size(); ++i) {
        Watched& w = watched[i];
        w.c = xcb_connect(argv[2 + 2 * i], nullptr);
        if (xcb_connection_has_error(w.c)) {
            std::fprintf(stderr, "title_spy: no display %s\n", argv[2 + 2 * i]);
            return 1;
        }
        w.window = xcb_window_t(std::strtoul(argv[3 + 2 * i], nullptr, 0));
        w.netWmName = atom(w.c, "_NET_WM_NAME");
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(w.c, w.window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(w.c);
    }
    std::vector<pollfd> fds;
    for (Watched& w : watched) fds.push_back({xcb_get_file_descriptor(w.c), POLLIN, 0});
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        poll(fds.data(), fds.size(), int(left.count()));
        for (Watched& w : watched) drain(w);
    }
    for (std::size_t i = 0; i < watched.size(); ++i)
        for (const Change& c : watched[i].log) std::printf("%zu %u %s\n", i, c.at, c.title.c_str());
    if (watched.size() == 2) compare(watched[0].log, watched[1].log);
    return 0;
}
