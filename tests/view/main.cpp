// The view tests need a QApplication, and their own folders: the settings,
// data and runtime folders point into a temporary folder for the whole run.
// A watchdog closes what a test left up.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    if (!root.isValid()) return 2;
    const QString base = root.path();
    for (const char* dir : {"home", "config", "data", "runtime"}) QDir(base).mkpath(QString::fromLatin1(dir));
    QFile::setPermissions(base + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(base + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + QStringLiteral("/runtime")));

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    // A modal box, form or popup that no test closes within five seconds
    // fails the test and is closed, so a missing answer is a failure, not a
    // hang. Its timer only runs inside the nested loop such a window starts.
    QPointer<QWidget> up;
    QElapsedTimer upFor;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* now = QApplication::activePopupWidget();
        if (!now) now = QApplication::activeModalWidget();
        if (now != up) {
            up = now;
            upFor.start();
            return;
        }
        if (!now || upFor.elapsed() < 5000) return;
        ADD_FAILURE() << "a window no test closed: " << now->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(now))
            dialog->reject();
        else
            now->close();
    });
    watchdog.start(200);
    return RUN_ALL_TESTS();
}
