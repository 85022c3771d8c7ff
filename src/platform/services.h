#pragma once
// The services the forms use, as interfaces. Each has a Qt implementation in
// platform/qt and a fake in tests/support.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace vq {

class Control;
class Form;
class MenuItem;

// Text only. Line ends inside the program are CR LF; the Qt implementation
// translates to and from the LF that Linux programs put on the clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool clear() = 0;
    virtual bool setText(const QString& text) = 0;
    // nullopt when the clipboard cannot be read or holds no text.
    virtual std::optional<QString> text() = 0;

    // Run, queued and outside any handler, when another program has changed
    // the clipboard's content, so a copy is taken at once rather than at the
    // next poll, which may be half a second away. The program's own clear and
    // setText are not told back: what they leave is known.
    std::function<void()> changed;
};

enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

// Message and input boxes in the interface language, standard buttons included.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An empty title shows the application title.
    virtual MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) = 0;
    // Cancel gives an empty answer.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultAnswer) = 0;
};

// The default printer, without a dialog. Each call reports whether it worked.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool setFont(const QString& name, double size) = 0;
    virtual bool print(const QString& text) = 0;
    virtual bool endDocument() = 0;
};

// The per-user settings store: text values under an application and a section.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> get(const QString& app, const QString& section, const QString& key) = 0;
    virtual bool save(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
};

// The program's data files (the day's tape, the kept tapes), by name inside
// the data folder; a name may lead into a folder of it ("tapes/...").
class Files {
public:
    virtual ~Files() = default;
    virtual bool exists(const QString& name) = 0;
    virtual std::optional<QByteArray> read(const QString& name) = 0;
    virtual bool write(const QString& name, const QByteArray& bytes) = 0;
    virtual bool remove(const QString& name) = 0;
    // The file's last change, when it has one.
    virtual std::optional<QDateTime> modified(const QString& name) = 0;
    // Gives a file another name, its bytes untouched; refused when a file
    // already has that name.
    virtual bool rename(const QString& from, const QString& to) = 0;
    // The names of the files in a folder of the data folder, without the folder.
    virtual QStringList list(const QString& folder) = 0;
};

// Files the user names: the save dialog and the writes into the file chosen.
class UserFiles {
public:
    virtual ~UserFiles() = default;
    struct Choice {
        QString path;
        int type = 0;  // the index of the file type chosen
    };
    // The save dialog over the active form, in `folder` with `name` proposed,
    // offering the file types ("Text (*.txt)" ...). nullopt when cancelled.
    virtual std::optional<Choice> askSaveAs(const QString& title, const QString& folder, const QString& name,
                                            const QStringList& types) = 0;
    // Each replaces the file whole, or leaves it as it was and returns false.
    virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    // The text laid out in pages as the printer prints it, in that font, as PDF.
    virtual bool writePdf(const QString& path, const QString& text, const QString& fontName, double size) = 0;
};

class Processes {
public:
    virtual ~Processes() = default;
    // True when another instance of the program already runs. Asked once, at
    // start-up; the answer holds for the life of the process.
    virtual bool otherInstanceRunning() = 0;
    virtual bool startSelf() = 0;
    virtual bool startSystemCalculator() = 0;
    // Opens an address with the desktop's program for it (a mailto: address
    // with the mail program) and returns without waiting for that program.
    // `failed` runs when it could not be opened: inside this call when no
    // program could be started, or later, on the event loop, when the one
    // started reports a failure.
    virtual void openAddress(const QString& address, std::function<void()> failed) = 0;
    // Lets addresses opened just before the program ends report a failure
    // (their `failed` runs meanwhile), for a moment at most.
    virtual void waitForOpeners() {}
};

// The keyboard's lock state as a 256-byte table indexed by key code; entry
// 144 is Num Lock (bit 0 set: on).
using KeyboardTable = std::array<std::uint8_t, 256>;
class KeyboardState {
public:
    virtual ~KeyboardState() = default;
    virtual bool get(KeyboardTable& table) = 0;
    virtual bool set(const KeyboardTable& table) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int widthTwips() = 0;
    virtual int heightTwips() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

struct VersionRecord {
    int major = 0, minor = 0, revision = 0;
};

// The windows of the program. Every form is shown through here: the window
// service runs its life (load, resize, activation, unload) and shows it.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Loads the form when it is not, shows it, lays it out and activates it.
    virtual void show(Form& form) = 0;
    // The same as a modal form: the form that was active is deactivated, and
    // this returns once the form has unloaded; then the opener is active again.
    virtual void showModal(Form& form) = 0;
    // Asks the form to unload (Form_QueryUnload may refuse) and, when it did,
    // takes its window away; the main form's end ends the program.
    virtual void close(Form& form) = 0;
    // Shows the menu at the mouse pointer and returns the item chosen, or null.
    virtual MenuItem* popupMenu(MenuItem& menu) = 0;
    // The same below a control of the active form, for a menu opened from the keyboard.
    virtual MenuItem* popupMenuAt(MenuItem& menu, const Control& /*at*/) { return popupMenu(menu); }
    virtual void setAlwaysOnTop(Form& form, bool onTop) = 0;
    // The hourglass over the whole application, while a calculation that
    // handles no input runs; off gives the normal pointer back.
    virtual void setWaitCursor(bool /*on*/) {}
    // Whether the desktop's windows are dark: its palette's window colour.
    virtual bool darkDesktop() const { return false; }

    // Every modal box, popup and modal form is up between these two; no
    // timer of any form ticks meanwhile.
    virtual void beginModal() { ++modalDepth_; }
    virtual void endModal() {
        if (modalDepth_ > 0) --modalDepth_;
    }
    bool modalUp() const { return modalDepth_ > 0; }

private:
    int modalDepth_ = 0;
};

// Everything a form needs from the outside world, handed to it at birth.
struct Services {
    Clipboard& clipboard;
    MessageBoxes& boxes;
    Printer& printer;
    SettingsStore& settings;
    Files& files;
    Processes& processes;
    KeyboardState& keyboard;
    Screen& screen;
    Clock& clock;
    WindowSystem& windows;
    UserFiles& userFiles;
    VersionRecord version;
};

}  // namespace vq
