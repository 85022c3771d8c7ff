// The thread that writes titles at their moments: what it writes, in which
// order, what a hold stops, and the connection it reads besides.
#include "platform/qt/views/title_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

using vq::TitleWriter;
using Clock = TitleWriter::Clock;
using namespace std::chrono_literals;

// What the writer's thread wrote; waits for it without a clock of its own
// beyond a generous bound, so a slow machine only waits longer.
class Sink {
public:
    TitleWriter::Write write() {
        return [this](const QString& title) {
            const std::lock_guard lock(mutex_);
            titles_.push_back(title);
            changed_.notify_all();
        };
    }
    std::vector<QString> waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 30s, [&] { return titles_.size() >= count; });
        return titles_;
    }
    std::vector<QString> titles() {
        const std::lock_guard lock(mutex_);
        return titles_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<QString> titles_;
};

QString qs(const char* text) { return QString::fromUtf8(text); }

// Titles already due go out at once, in their order, each once: one equal
// to the one before is not written again.
TEST(TitleWriter, WritesTitlesDueInTheirOrder) {
    Sink sink;
    TitleWriter writer;
    const Clock::time_point now = Clock::now();
    writer.plan({{now - 5ms, qs("Velmo")}, {now, qs("Velmor")}, {now, qs("Velmor")}, {now + 1ms, qs("Velmora")}},
                sink.write());
    EXPECT_EQ(sink.waitFor(3), (std::vector<QString>{qs("Velmo"), qs("Velmor"), qs("Velmora")}));
    EXPECT_EQ(writer.hold(), qs("Velmora"));
    EXPECT_EQ(writer.hold(), std::nullopt);  // nothing written since
}

// A hold in the middle of a run: what was written is told, the rest is
// dropped, and a plan after it replaces it.
TEST(TitleWriter, AHoldStopsTheRunAndAPlanReplacesIt) {
    Sink sink;
    TitleWriter writer;
    const Clock::time_point now = Clock::now();
    writer.plan({{now, qs("Ve")}, {now + 1h, qs("Vel")}}, sink.write());
    sink.waitFor(1);
    EXPECT_EQ(writer.hold(), qs("Ve"));
    writer.plan({{Clock::now(), qs("Velm")}, {Clock::now() + 2h, qs("Velmo")}}, sink.write());
    sink.waitFor(2);
    writer.plan({{Clock::now(), qs("V")}}, sink.write());
    EXPECT_EQ(sink.waitFor(3), (std::vector<QString>{qs("Ve"), qs("Velm"), qs("V")}));
    writer.stop();
    writer.plan({{Clock::now(), qs("Velmora")}}, sink.write());  // stopped: nothing more
    EXPECT_EQ(sink.titles().size(), 3u);
}

// The connection it serves besides is read when something comes between
// runs, until its reader says it is done with.
TEST(TitleWriter, ReadsTheWatchedConnectionBetweenRuns) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    std::mutex mutex;
    std::condition_variable changed;
    int reads = 0;
    TitleWriter writer;
    writer.watch(pipe[0], [&] {
        char byte = 0;
        const bool open = ::read(pipe[0], &byte, 1) == 1 && byte != 'x';
        const std::lock_guard lock(mutex);
        ++reads;
        changed.notify_all();
        return open;
    });
    const auto waitReads = [&](int count) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 30s, [&] { return reads >= count; });
        return reads;
    };
    ASSERT_EQ(::write(pipe[1], "a", 1), 1);
    EXPECT_EQ(waitReads(1), 1);
    ASSERT_EQ(::write(pipe[1], "x", 1), 1);  // done with: read no more
    EXPECT_EQ(waitReads(2), 2);
    ASSERT_EQ(::write(pipe[1], "b", 1), 1);
    // A title written after it: the thread went on, and read nothing more.
    Sink sink;
    writer.plan({{Clock::now(), qs("Ve")}}, sink.write());
    sink.waitFor(1);
    writer.stop();
    EXPECT_EQ(waitReads(2), 2);
    ::close(pipe[0]);
    ::close(pipe[1]);
}

}  // namespace
