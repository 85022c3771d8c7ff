#pragma once
// Work the first frame waits on but that needs no window, done on threads
// of their own while Qt starts up and the first window is built.

#include <future>
#include <thread>

namespace vq {

// First thing in main, before the application object: the X11 platform
// plugin is loaded and fontconfig reads its configuration and caches while
// the application object starts. Thread-safe as it is, fontconfig would read
// them twice if Qt asked before it was done: wait() first.
class StartAhead {
public:
    StartAhead();
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // Before the first widget that shows text, on any thread.
    void wait() const;

private:
    std::promise<void> configured_;
    std::shared_future<void> configuredSeen_;
    std::thread thread_;
};

// Once the application object exists, while the first window is built: Qt's
// list of the installed fonts, which the window's first font waits on (its
// database is thread-safe, and whichever thread comes first reads it); the
// session bus the accessibility bridge connects to at the first show (or
// libdbus's attempt to start one, where there is none), and the window
// icon's images. Ends before the application object does.
class WindowAhead {
public:
    explicit WindowAhead(const StartAhead& start);
    ~WindowAhead();
    WindowAhead(const WindowAhead&) = delete;
    WindowAhead& operator=(const WindowAhead&) = delete;

private:
    std::thread fonts_;
    std::thread thread_;
};

}  // namespace vq
