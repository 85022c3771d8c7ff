// The outside launches on the real system: the system calculator started by
// the Qt processes service, and the contact label on the real window.
#include "platform/qt/services/qt_services.h"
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

// A stand-in program: a shell script of the given body.
void plant(const QString& folder, const char* name, const QByteArray& body) {
    QFile script(folder + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + body + "\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// A stand-in calculator: a script that leaves a mark when it runs.
void plantCalculator(const QString& folder, const QString& mark) {
    plant(folder, "xcalc", "echo ran > '" + QFile::encodeName(mark) + "'");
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

struct OpenerCase {
    const char* name;
    const char* planted;  // "xdg-open", "xdg-email", both (space between) or none
    int exitCode;
    const char* address;
    const char* ran;  // the stand-in that got the address, "" for none
    bool failed;
};
void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.name << ": planted \"" << c.planted << "\", exit " << c.exitCode;
}

class Openers : public testing::TestWithParam<OpenerCase> {};

// The desktop's opener runs without a shell, the address its one argument;
// an exit status other than 0 (xdg-open's 3: nothing can open it) is a
// failure, heard on the event loop after the call has returned.
TEST_P(Openers, TheExitStatusTellsAFailure) {
    const OpenerCase& c = GetParam();
    ScopedEnvironment env;
    QTemporaryDir bin, marks;
    const QByteArray mark = QFile::encodeName(marks.path());
    for (const QString& name : QString::fromLatin1(c.planted).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        plant(bin.path(), name.toLatin1().constData(),
              "printf '%s\\n' \"$#\" \"$@\" > '" + mark + "/" + name.toLatin1() + "'\nexit " +
                  QByteArray::number(c.exitCode));
    qputenv("PATH", QFile::encodeName(bin.path()));
    ASSERT_TRUE(QDir::setCurrent(marks.path()));

    int failures = 0;
    QtProcesses processes;
    processes.openAddress(QString::fromUtf8(c.address), [&failures] { ++failures; });
    if (*c.ran) {
        EXPECT_EQ(failures, 0) << "heard inside the call";
    }
    processes.waitForOpeners();
    QTest::qWait(50);  // a failure heard twice would come now
    EXPECT_EQ(failures, c.failed ? 1 : 0);
    for (const char* name : {"xdg-open", "xdg-email"}) {
        QFile got(marks.filePath(QLatin1String(name)));
        if (std::string(c.ran) != name) {
            EXPECT_FALSE(got.exists()) << name;
            continue;
        }
        ASSERT_TRUE(got.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(got.readAll().toStdString(), std::string("1\n") + c.address + "\n");
    }
    EXPECT_FALSE(QFile::exists(marks.filePath(QStringLiteral("pwned"))));
}

INSTANTIATE_TEST_SUITE_P(
    QtProcesses, Openers,
    testing::Values(OpenerCase{"webOpens", "xdg-open", 0, "https://www.quorvane.example/?a=1&b=$(touch%20pwned);x",
                               "xdg-open", false},
                    OpenerCase{"noBrowser", "xdg-open", 3, "https://www.quorvane.example/", "xdg-open", true},
                    OpenerCase{"noMailProgram", "xdg-open xdg-email", 3, "mailto:a@quorvane.example,b@quorvane.example",
                               "xdg-email", true},
                    OpenerCase{"mailOpens", "xdg-open xdg-email", 0, "mailto:a@quorvane.example", "xdg-email", false},
                    OpenerCase{"mailByXdgOpen", "xdg-open", 0, "mailto:a@quorvane.example", "xdg-open", false},
                    // No opener installed: Qt's own search, which finds nothing offscreen.
                    OpenerCase{"noOpener", "", 0, "https://www.quorvane.example/", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// An opener may wait on the browser it started: the program's end leaves it
// running rather than killing it.
TEST(QtProcesses, AnOpenerOutlivesTheService) {
    ScopedEnvironment env;
    QTemporaryDir bin, marks;
    const QString mark = marks.filePath(QStringLiteral("done"));
    plant(bin.path(), "xdg-open", "/bin/sleep 0.3\necho done > '" + QFile::encodeName(mark) + "'");
    qputenv("PATH", QFile::encodeName(bin.path()));
    int failures = 0;
    {
        QtProcesses processes;
        processes.openAddress(QStringLiteral("https://www.quorvane.example/"), [&failures] { ++failures; });
        QTest::qWait(50);
    }
    EXPECT_TRUE(appears(mark, 5000));
    QTest::qWait(50);
    EXPECT_EQ(failures, 0);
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
