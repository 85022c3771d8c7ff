// The data folder on a fresh account: the first tape write makes it; a place
// where it cannot be made fails the write and leaves nothing behind.
#include "platform/qt/services/qt_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataHome {
public:
    explicit DataHome(const QString& path) : old_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", old_); }

private:
    QByteArray old_;
};

TEST(TapeFolder, TheFirstWriteMakesTheMissingFolders) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.path() + QStringLiteral("/new/.local/share");
    DataHome data(home);
    vq::QtFiles files;
    ASSERT_FALSE(QDir(home).exists());
    ASSERT_TRUE(files.write(QStringLiteral("calculadora.fita"), "\"x\"\r\n"));
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/VQ/calculadora.fita")));
}

TEST(TapeFolder, AFolderThatCannotBeMadeFailsTheWrite) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A file where the folder should be.
    QFile blocker(root.path() + QStringLiteral("/share"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DataHome data(blocker.fileName());
    vq::QtFiles files;
    EXPECT_FALSE(files.write(QStringLiteral("calculadora.fita"), "\"x\"\r\n"));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("share")});
}

}  // namespace
