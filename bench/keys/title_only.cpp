// The least a program can do to show the calculator's title animation: a
// window on its own X connection whose title changes at the calculator's
// moments to the calculator's captions, both names written in one flush as
// the calculator writes them, and nothing else: no toolkit, no events read,
// asleep between the changes. bench/keys/measure measures its idle beside
// the calculator's.
#include "title_schedule.h"
#include "xcb_atom.h"

#include <QByteArray>
#include <QLocale>

#include <xcb/xcb.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using vq::bench::atom;

void setProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type, const QByteArray& value) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, type, 8, std::uint32_t(value.size()), value.constData());
}

struct Titles {
    xcb_connection_t* c;
    xcb_window_t w;
    xcb_atom_t netWmName, utf8String;
    void write(const QString& title) const {
        setProperty(c, w, netWmName, utf8String, title.toUtf8());
        setProperty(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title.toLatin1());
        xcb_flush(c);
    }
};

timespec plus(timespec t, std::int64_t ms) {
    const std::int64_t ns = std::int64_t(t.tv_nsec) + ms % 1000 * 1000000;
    t.tv_sec += time_t(ms / 1000 + ns / 1000000000);
    t.tv_nsec = long(ns % 1000000000);
    return t;
}

}  // namespace

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "title_only: no display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t background = screen->white_pixel;
    // The calculator's window at its design size.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 220, 420, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    const Titles titles{c, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")};
    // What finds it: its class, and its process for xdotool search --pid.
    setProperty(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, QByteArray("title_only\0title_only\0", 22));
    const std::uint32_t pid = std::uint32_t(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);

    vq::bench::TitleSchedule schedule(QLocale::system().name());
    titles.write(schedule.first());
    xcb_map_window(c, w);
    xcb_flush(c);
    // The calculator's timer comes on as its window shows.
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);

    // The engine's ticks are worked out a minute ahead at a time, so that the
    // wakes between do no more than write.
    for (std::int64_t until = 60000;; until += 60000) {
        const std::vector<vq::bench::TitleSchedule::Change> changes = schedule.upTo(until);
        if (changes.empty()) break;
        for (const vq::bench::TitleSchedule::Change& change : changes) {
            const timespec due = plus(start, change.at);
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {}
            titles.write(change.title);
            if (xcb_connection_has_error(c)) return 0;  // the display is gone
        }
    }
    xcb_disconnect(c);
    return 0;
}
