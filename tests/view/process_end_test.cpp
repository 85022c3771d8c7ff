// The way out after the event loop: at once where nothing is left to do,
// through the whole teardown where something outside still waits on it.
#include "platform/qt/services/process_end.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace {

struct Ending {
    int status = -1;     // the child's exit status
    QByteArray written;  // what it wrote to its standard output
};

// In a child: stdout into a pipe (so fully buffered), `prepare`, a line
// written and left in the buffer, then the call. Ending with 9 means the call
// returned for the teardown.
template <typename Prepare>
Ending endIn(Prepare prepare) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        prepare();
        std::fputs("buffered\n", stdout);
        vq::endAtOnceUnlessNeeded(7);
        std::fputs("returned\n", stdout);
        std::fflush(nullptr);
        ::_exit(9);
    }
    ::close(fds[1]);
    Ending ending;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) ending.written.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) ending.status = WEXITSTATUS(status);
    return ending;
}

void clean() {
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("SESSION_MANAGER");
}

TEST(ProcessEnd, NothingLeftToDoEndsAtOnceWithTheStatusAndTheOutputWritten) {
    const Ending ending = endIn(clean);
    if (vq::kLeakCheckedBuild) {
        EXPECT_EQ(ending.status, 9) << "a sanitizer build always tears down";
    } else {
        EXPECT_EQ(ending.status, 7);
        EXPECT_EQ(ending.written, "buffered\n");
    }
}

TEST(ProcessEnd, WhatStillWaitsOnTheTeardownKeepsIt) {
    const struct {
        const char* what;
        void (*prepare)();
    } cases[] = {
        {"a preloaded leak checker",
         [] {
             clean();
             ::setenv("LD_PRELOAD", "libfake-checker.so", 1);
         }},
        {"a session manager",
         [] {
             clean();
             ::setenv("SESSION_MANAGER", "local/host:@/tmp/.ICE-unix/1", 1);
         }},
    };
    for (const auto& c : cases) {
        const Ending ending = endIn(c.prepare);
        EXPECT_EQ(ending.status, 9) << c.what;
        EXPECT_EQ(ending.written, "buffered\nreturned\n") << c.what;
    }
}

}  // namespace
