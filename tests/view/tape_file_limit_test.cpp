// A tape write past the process's file size limit (ulimit -f) fails as a full
// disk does: the program lives on and the last good file stays.
#include "platform/qt/services/qt_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <cstdlib>

namespace {

const QByteArray good = "\"good\"\r\n";

// Exits 0 when a write of 8 KB under a 1 KB limit fails and the file it
// would have replaced is still the good one; 3 when the write claimed success
// (a cut file put in place), 4 when the good file changed anyway.
[[noreturn]] void writePastTheLimit() {
    vq::QtFiles files;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(2);
    if (files.write(QStringLiteral("calculadora.fita"), QByteArray(8192, 'x'))) std::exit(3);
    std::exit(files.read(QStringLiteral("calculadora.fita")) == good ? 0 : 4);
}

TEST(TapeFileLimitDeathTest, AWritePastTheSizeLimitFailsAndKeepsTheLastGoodFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path()));
    {
        vq::QtFiles files;
        ASSERT_TRUE(files.write(QStringLiteral("calculadora.fita"), good));
    }
    // In a child: by default the kernel ends a process that writes past its
    // limit with SIGXFSZ.
    EXPECT_EXIT(writePastTheLimit(), ::testing::ExitedWithCode(0), "");
    qputenv("XDG_DATA_HOME", old);
}

}  // namespace
