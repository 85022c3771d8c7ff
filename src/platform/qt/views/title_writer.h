#pragma once
// Titles written each at its moment by a thread of their own, so that a
// title that changes every few milliseconds wakes that thread alone. The
// thread may serve a connection besides (watch): it waits on it between the
// titles, except while the next one is close, and then reads what came at
// each title it writes, so that what the window manager says back to a title
// rides on the next title's wake instead of waking the thread twice.

#include <QString>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vq {

class TitleWriter {
public:
    using Clock = std::chrono::steady_clock;
    struct At {
        Clock::time_point due;
        QString title;
    };
    using Write = std::function<void(const QString&)>;  // runs on the thread

    TitleWriter();
    ~TitleWriter();
    TitleWriter(const TitleWriter&) = delete;
    TitleWriter& operator=(const TitleWriter&) = delete;

    // The thread waits on `fd` too and runs `read` when it has something to
    // read, or after a title, whatever came meanwhile; `read` returns false
    // when the fd is done with. Once, before anything else.
    void watch(int fd, std::function<bool()> read);
    // From now on these titles, in their order, each once its moment has
    // come (at once when it has already), in place of any planned before;
    // then, until `quietUntil` (when the next plan is likely to begin), the
    // thread sleeps without the watched fd.
    void plan(std::vector<At> titles, Write write, Clock::time_point quietUntil = {});
    // No title is written once this returns, until the next plan: the last
    // one written since the last hold, if any.
    std::optional<QString> hold();
    // The thread is gone once this returns.
    void stop();

private:
    void start();
    void run();
    void ring();

    // While the next title is closer than this, the watched fd waits.
    static constexpr std::chrono::milliseconds kClose{150};

    std::mutex mutex_;
    int bell_ = -1;  // an eventfd that wakes the thread
    int watched_ = -1;
    std::function<bool()> read_;
    std::vector<At> titles_;
    std::size_t next_ = 0;
    Write write_;
    Clock::time_point quietUntil_;
    std::optional<QString> written_;
    // When the thread wakes by itself next; max(): not until rung.
    Clock::time_point sleepsUntil_ = Clock::time_point::max();
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace vq
