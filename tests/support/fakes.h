#pragma once
// The fake platform: in-memory services that record what the program did
// and answer from a script.

#include "platform/services.h"
#include "support/printers.h"

#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vq::test {

class FakeClipboard : public Clipboard {
public:
    bool clear() override;
    bool setText(const QString& text) override;
    std::optional<QString> text() override;
    std::optional<QString> content;
    bool failing = false;  // every call fails, as when another program holds it
    int clears = 0;
};

struct ShownBox {
    QString text, title;
    MsgIcon icon;
    MsgButtons buttons;
};

class FakeBoxes : public MessageBoxes {
public:
    MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultAnswer) override;
    std::vector<ShownBox> shown;
    // Yes/No answers, in order; then defaultAnswer. A question that neither
    // answers fails the test: no box goes unseen.
    std::deque<MsgResult> answers;
    std::optional<MsgResult> defaultAnswer;
    // Runs once, while the next box is up, as a modal dialog's own code would.
    std::function<void()> whileShown;
    std::deque<QString> inputs;       // input-box answers; an input box with none fails the test
    WindowSystem* windows = nullptr;  // told of every box, as the real boxes tell theirs
};

class FakePrinter : public Printer {
public:
    bool setFont(const QString& name, double size) override;
    bool print(const QString& text) override;
    bool endDocument() override;
    bool failing = false;
    QString fontName;
    double fontSize = 0;
    QString printed;
    int documents = 0;
};

class FakeSettings : public SettingsStore {
public:
    std::optional<QString> get(const QString& app, const QString& section, const QString& key) override;
    bool save(const QString& app, const QString& section, const QString& key, const QString& value) override;
    QMap<QString, QString> values;  // "app/section/key" -> value
};

class FakeFiles : public Files {
public:
    bool exists(const QString& name) override;
    std::optional<QByteArray> read(const QString& name) override;
    bool write(const QString& name, const QByteArray& bytes) override;
    bool remove(const QString& name) override;
    std::optional<QDateTime> modified(const QString& name) override;
    bool rename(const QString& from, const QString& to) override;
    QStringList list(const QString& folder) override;
    QMap<QString, QByteArray> files;
    QMap<QString, QDateTime> times;
    bool failWrites = false;  // as a full disk or a folder that cannot be written
    int writes = 0;
};

// The save dialog answers from a script; files written are kept by path.
class FakeUserFiles : public UserFiles {
public:
    std::optional<Choice> askSaveAs(const QString& title, const QString& folder, const QString& name,
                                    const QStringList& types) override {
        asked.push_back({title, folder, name, types});
        return std::exchange(answer, std::nullopt);
    }
    bool write(const QString& path, const QByteArray& bytes) override {
        if (failing) return false;
        written.insert(path, bytes);
        return true;
    }
    bool writePdf(const QString& path, const QString& text, const QString& fontName, double size) override {
        if (failing) return false;
        written.insert(path, text.toUtf8());
        pdfFont = {fontName, size};
        return true;
    }
    struct Asked {
        QString title, folder, name;
        QStringList types;
    };
    std::vector<Asked> asked;
    std::optional<Choice> answer;  // the next dialog's answer; none: cancelled
    bool failing = false;          // every write fails, as a folder that cannot be written
    QMap<QString, QByteArray> written;
    std::pair<QString, double> pdfFont;
};

class FakeProcesses : public Processes {
public:
    bool otherInstanceRunning() override { return otherInstance; }
    bool startSelf() override {
        ++selfStarts;
        return true;
    }
    bool startSystemCalculator() override {
        ++calculatorStarts;
        return !calculatorMissing;
    }
    void openAddress(const QString& address, std::function<void()> failed) override {
        opened << address;
        if (openFails) failed();
        if (openerFailsLater) laterFailures.push_back(std::move(failed));
    }
    // As the openers' exits reach the event loop.
    void waitForOpeners() override {
        ++waits;
        for (auto& failed : std::exchange(laterFailures, {})) failed();
    }
    bool otherInstance = false;
    bool calculatorMissing = false;  // no calculator can be started
    bool openFails = false;          // no program opens addresses
    bool openerFailsLater = false;   // the opener starts, then exits with a failure
    std::vector<std::function<void()>> laterFailures;
    int selfStarts = 0, calculatorStarts = 0, waits = 0;
    QStringList opened;
};

class FakeKeyboard : public KeyboardState {
public:
    bool get(KeyboardTable& table) override {
        table = state;
        return true;
    }
    bool set(const KeyboardTable& table) override {
        state = table;
        ++sets;
        return true;
    }
    KeyboardTable state{};
    int sets = 0;
};

class FakeScreen : public Screen {
public:
    int widthTwips() override { return 1920 * 15; }
    int heightTwips() override { return 1080 * 15; }
};

class FakeClock : public Clock {
public:
    QDateTime now() override { return time; }
    QDateTime time{QDate(2024, 12, 21), QTime(10, 0)};
};

// Forms shown, in order, and their life run synchronously. A modal form runs
// the scripted step, then showModal returns; a test that leaves it open fails.
class FakeWindows : public WindowSystem {
public:
    void show(Form& form) override;
    void showModal(Form& form) override;
    void close(Form& form) override;
    MenuItem* popupMenu(MenuItem& menu) override;
    MenuItem* popupMenuAt(MenuItem& menu, const Control& at) override {
        popupAt = &at;
        return popupMenu(menu);
    }
    void setAlwaysOnTop(Form& form, bool onTop) override { onTopCalls.push_back({&form, onTop}); }
    void setWaitCursor(bool on) override { waitCursor.push_back(on); }
    bool darkDesktop() const override { return dark; }
    bool dark = false;  // the desktop's look

    int popups = 0;
    const Control* popupAt = nullptr;  // the control the last keyboard-opened menu was shown at
    MenuItem* lastMenu = nullptr;      // the menu shown last
    MenuItem* choice = nullptr;
    // Runs while the next menus are up, before the choice is made: sees the menu as shown.
    std::function<void(MenuItem&)> whilePopup;
    std::vector<std::pair<Form*, bool>> onTopCalls;
    std::vector<bool> waitCursor;  // every switch of the hourglass, in order
    int closes = 0;
    std::vector<Form*> modalForms;  // every form shown modally, in order
    // Runs once, while the next modal form is up, as its user would: types
    // into it, presses its buttons, closes it.
    std::function<void(Form&)> whileModal;
    // The forms up, the active one last.
    std::vector<Form*> open;
};

// All the fakes, and the Services that hand them to a form.
struct FakePlatform {
    FakeClipboard clipboard;
    FakeBoxes boxes;
    FakePrinter printer;
    FakeSettings settings;
    FakeFiles files;
    FakeProcesses processes;
    FakeKeyboard keyboard;
    FakeScreen screen;
    FakeClock clock;
    FakeWindows windows;
    FakeUserFiles userFiles;
    Services services{clipboard, boxes,  printer, settings, files,     processes,
                      keyboard,  screen, clock,   windows,  userFiles, VersionRecord{9, 0, 143}};
    FakePlatform() { boxes.windows = &windows; }
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;
};

}  // namespace vq::test
