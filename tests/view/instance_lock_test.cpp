// The first instance's lock against a SIGKILL at any moment: a lock file left
// empty, as a kill between its creation and its writing leaves it, or one left
// by a killed holder, never makes every later start a second instance.
#include "platform/qt/services/qt_services.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

class RuntimeFolder {
public:
    RuntimeFolder() : old_(qgetenv("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", old_); }
    QString lock() const { return dir_.path() + QStringLiteral("/velmora-quintrel.lock"); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

TEST(InstanceLock, AnEmptyLockFileLeftByAKillIsTakenOver) {
    RuntimeFolder runtime;
    for (const QByteArray& left : {QByteArray(), QByteArray("123")}) {
        QFile file(runtime.lock());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(left);
        file.close();
        vq::QtProcesses processes;
        EXPECT_FALSE(processes.otherInstanceRunning()) << "a lock file holding '" << left.constData() << "'";
    }
}

TEST(InstanceLock, AHolderKilledWhileRunningFreesThePlace) {
    RuntimeFolder runtime;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        vq::QtProcesses holder;
        const char byte = holder.otherInstanceRunning() ? 'n' : 'y';
        [[maybe_unused]] const auto n = write(ready[1], &byte, 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    {
        vq::QtProcesses whileItRuns;
        EXPECT_TRUE(whileItRuns.otherInstanceRunning());
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    close(ready[1]);
    vq::QtProcesses next;
    EXPECT_FALSE(next.otherInstanceRunning());
}

}  // namespace
