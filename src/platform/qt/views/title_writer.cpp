#include "platform/qt/views/title_writer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <utility>

namespace vq {

TitleWriter::TitleWriter() : bell_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TitleWriter::~TitleWriter() {
    stop();
    if (bell_ >= 0) ::close(bell_);
}

void TitleWriter::stop() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    ring();
    if (thread_.joinable()) thread_.join();
}

void TitleWriter::ring() {
    const std::uint64_t one = 1;
    if (bell_ >= 0) [[maybe_unused]]
        const auto n = ::write(bell_, &one, sizeof one);
}

void TitleWriter::start() {
    if (!thread_.joinable() && !quit_ && bell_ >= 0) thread_ = std::thread([this] { run(); });
}

void TitleWriter::watch(int fd, std::function<bool()> read) {
    const std::lock_guard lock(mutex_);
    watched_ = fd;
    read_ = std::move(read);
    start();
}

void TitleWriter::plan(std::vector<At> titles, Write write, Clock::time_point quietUntil) {
    bool tell = false;
    {
        const std::lock_guard lock(mutex_);
        titles_ = std::move(titles);
        next_ = 0;
        write_ = std::move(write);
        quietUntil_ = quietUntil;
        if (titles_.empty()) return;
        // A thread that wakes by the first moment anyway need not be woken:
        // each wake is what this is here to spare.
        tell = thread_.joinable() && sleepsUntil_ > titles_.front().due;
        start();
    }
    if (tell) ring();
}

std::optional<QString> TitleWriter::hold() {
    const std::lock_guard lock(mutex_);
    titles_.clear();
    next_ = 0;
    return std::exchange(written_, std::nullopt);
}

// Each title is written with the lock held, so a hold waits for one under
// way and none follows it.
void TitleWriter::run() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        const Clock::time_point now = Clock::now();
        if (next_ < titles_.size() && titles_[next_].due <= now) {
            const QString& title = titles_[next_++].title;
            if (written_ != title && write_) write_(title);
            written_ = title;
            if (watched_ >= 0 && read_ && next_ < titles_.size()) {
                lock.unlock();
                const bool alive = read_();
                lock.lock();
                if (!alive) watched_ = -1;
            }
            continue;
        }
        // The manager's echo of a title, and of the titles the program
        // writes itself meanwhile, is read at the next title while that
        // one is close.
        const bool quiet = next_ >= titles_.size() && now < quietUntil_;
        const bool waiting = next_ < titles_.size() || quiet;
        sleepsUntil_ = next_ < titles_.size() ? titles_[next_].due : quiet ? quietUntil_ : Clock::time_point::max();
        const bool watching = watched_ >= 0 && !quiet && (!waiting || sleepsUntil_ - now > kClose);
        lock.unlock();

        pollfd fds[2] = {{bell_, POLLIN, 0}, {watching ? watched_ : -1, POLLIN, 0}};
        timespec timeout{};
        if (waiting) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(sleepsUntil_ - now).count();
            timeout.tv_sec = std::time_t(left / 1000000000);
            timeout.tv_nsec = long(left % 1000000000);
        }
        const int ready = ::ppoll(fds, 2, waiting ? &timeout : nullptr, nullptr);
        if (ready > 0 && (fds[0].revents & POLLIN)) {
            std::uint64_t rung = 0;
            [[maybe_unused]] const auto n = ::read(bell_, &rung, sizeof rung);
        }
        const bool readable = ready > 0 && fds[1].revents != 0;
        if (readable && read_ && !read_()) {
            lock.lock();
            watched_ = -1;
            continue;
        }
        lock.lock();
    }
}

}  // namespace vq
