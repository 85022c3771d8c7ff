#pragma once
// The Qt implementations of the services: the system clipboard, message
// boxes, the settings file, the data folder, other processes, the screen and
// the clock.

#include "platform/services.h"

#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QProcess;

namespace vq {

class QtWindowSystem;
class XcbClipboardReader;

class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    bool clear() override;
    bool setText(const QString& text) override;
    std::optional<QString> text() override;

private:
    // Another program's clipboard costs a round trip to read, so the text is
    // read once per change of the clipboard and kept.
    QObject context_;
    bool stale_ = true;
    std::optional<QString> cached_;
    // On X11 another program's text is read off the GUI thread (an owner
    // that never answers would hold the window up for Qt's clipboard
    // timeout); the text read so far stays until the new one arrives.
    std::unique_ptr<XcbClipboardReader> reader_;
    bool x11_ = false;
    bool readerFailed_ = false;
    std::uint64_t request_ = 0;
    bool writing_ = false;  // inside the program's own clear or setText
    bool openReader();
    void readerDone(std::uint64_t request, std::optional<QString> text);
};

// Boxes over the active form's window; the window service hears of each.
class QtMessageBoxes : public MessageBoxes {
public:
    QtMessageBoxes(QString appTitle, QtWindowSystem& windows) : appTitle_(std::move(appTitle)), windows_(windows) {}
    MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
    // While the session ends nobody answers: no box shows, a question is
    // answered No (which changes nothing) and an input box is cancelled.
    void setUnattended(bool on) { unattended_ = on; }

private:
    QString titleOrApp(const QString& title) const { return title.isEmpty() ? appTitle_ : title; }
    QString appTitle_;
    QtWindowSystem& windows_;
    bool unattended_ = false;
};

// $XDG_CONFIG_HOME/VQ/VQ.ini, a group per section.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    std::optional<QString> get(const QString& app, const QString& section, const QString& key) override;
    bool save(const QString& app, const QString& section, const QString& key, const QString& value) override;

private:
    QSettings settings_;
};

// Files in $XDG_DATA_HOME/VQ/.
class QtFiles : public Files {
public:
    QtFiles();
    bool exists(const QString& name) override;
    std::optional<QByteArray> read(const QString& name) override;
    bool write(const QString& name, const QByteArray& bytes) override;
    bool remove(const QString& name) override;
    std::optional<QDateTime> modified(const QString& name) override;
    bool rename(const QString& from, const QString& to) override;
    QStringList list(const QString& folder) override;
    const QString& folder() const { return folder_; }

private:
    QString path(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    // What a save cut short by a kill may leave beside the file, once per name.
    void sweepCutSaves(const QString& name);
    QString folder_;
    QSet<QString> swept_;
};

class QtProcesses : public Processes {
public:
    QtProcesses();
    ~QtProcesses() override;
    // The first instance holds a lock on a file in the runtime folder for
    // its whole life; an instance that cannot take it is a second one. The
    // kernel's lock (flock) ends with its holder however it ends, so no kill,
    // at whatever moment, leaves a lock behind.
    bool otherInstanceRunning() override;
    bool startSelf() override;
    bool startSystemCalculator() override;
    // With xdg-email (mailto:) or xdg-open from PATH, run without a shell,
    // their exit status heard on the event loop; Qt's own search for a
    // browser where neither is installed.
    void openAddress(const QString& address, std::function<void()> failed) override;
    void waitForOpeners() override;

private:
    int lock_ = -1;
    std::optional<bool> other_;
    // Openers not yet ended. One still running when this service goes (it
    // may wait on the browser it started) is left running, not killed.
    std::vector<QProcess*> openers_;
    std::function<void()> openersEnded_;
    void openerEnded(QProcess* opener, bool ok, const std::function<void()>& failed);
};

class QtScreen : public Screen {
public:
    int widthTwips() override;
    int heightTwips() override;
};

class SystemClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

}  // namespace vq
