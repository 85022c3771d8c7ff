// The outside launches on the real system: the system calculator started by
// the Qt processes service, and the contact label on the real window.
#include "platform/qt/qt_services.h"
#include "view/shown_calculator.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace vq;

// PATH and the working folder for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment() : path_(qgetenv("PATH")), cwd_(QDir::currentPath()) {}
    ~ScopedEnvironment() {
        qputenv("PATH", path_);
        QDir::setCurrent(cwd_);
    }

private:
    QByteArray path_;
    QString cwd_;
};

// A stand-in calculator: a script that leaves a mark when it runs.
void plantCalculator(const QString& folder, const QString& mark) {
    QFile script(folder + QStringLiteral("/xcalc"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho ran > '" + QFile::encodeName(mark) + "'\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

bool appears(const QString& file, int ms) {
    QDeadlineTimer deadline(ms);
    while (!QFile::exists(file)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(10);
    }
    return true;
}

TEST(QtProcesses, StartsTheCalculatorFoundInAnAbsolutePathFolder) {
    ScopedEnvironment env;
    QTemporaryDir bin, marks;
    plantCalculator(bin.path(), marks.filePath(QStringLiteral("ran")));
    qputenv("PATH", QFile::encodeName(bin.path()));
    QtProcesses processes;
    EXPECT_TRUE(processes.startSystemCalculator());
    EXPECT_TRUE(appears(marks.filePath(QStringLiteral("ran")), 5000));
}

TEST(QtProcesses, NeverRunsACalculatorPlantedInTheWorkingFolder) {
    ScopedEnvironment env;
    QTemporaryDir work, marks;
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("bin")));
    plantCalculator(work.path(), marks.filePath(QStringLiteral("here")));
    plantCalculator(work.path() + QStringLiteral("/bin"), marks.filePath(QStringLiteral("below")));
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    qputenv("PATH", ":.:bin:./bin:/nonexistent");
    QtProcesses processes;
    EXPECT_FALSE(processes.startSystemCalculator());
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(marks.filePath(QStringLiteral("here"))));
    EXPECT_FALSE(QFile::exists(marks.filePath(QStringLiteral("below"))));
}

// The contact label on screen: a hand over it, a click writes to the maker.
TEST(ContactLabel, ShowsAHandAndAClickOpensTheMail) {
    test::ShownCalculator calc("en_US", test::Wait::None);
    ASSERT_TRUE(calc.view);
    auto* label = calc.widget<QLabel>(calc.form.Label2);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), calc.form.Label2.Caption());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(calc.fakes.processes.opened,
              QStringList{QStringLiteral("mailto:suporte@quorvane.example,contato@quorvane.example")});
    EXPECT_TRUE(calc.fakes.boxes.shown.empty());
    calc.fakes.boxes.answers.push_back(MsgResult::No);  // the day's about box
    calc.windows.close(calc.form);
}

}  // namespace
