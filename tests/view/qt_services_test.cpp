// The Qt services against the real system pieces they wrap, each in
// folders of its own.
#include "platform/qt/services/qt_services.h"
#include "platform/controls/key_codes.h"
#include "platform/qt/services/qt_keyboard.h"
#include "platform/qt/services/qt_translations.h"
#include "platform/qt/services/qt_window_system.h"
#include "shell/settings_table.h"
#include "support/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vq;

// Comparisons go through UTF-8 std::string so that a failed check prints readable text, which
// GoogleTest cannot do for a QString by itself.
std::string str(const QString& s) { return s.toStdString(); }

// Points an XDG variable at a fresh folder for one test.
class ScopedFolder {
public:
    // The old value is read in the initializer list, before the body overwrites the variable. Only
    // the pointer to the name is kept, so the name must outlive the object; the tests pass
    // literals.
    explicit ScopedFolder(const char* variable) : variable_(variable), old_(qgetenv(variable)) {
        // Owner-only access matters when the variable is XDG_RUNTIME_DIR, because Qt expects the
        // runtime folder to be closed to everyone else.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(dir_.path()));
    }
    ~ScopedFolder() { qputenv(variable_, old_); }
    QString path() const { return dir_.path(); }

private:
    // Deletes the folder with its contents when destroyed, which happens after the destructor's
    // body has already pointed the variable elsewhere.
    QTemporaryDir dir_;
    const char* variable_;
    QByteArray old_;
};

// The program's side uses CR LF and the system clipboard LF alone, so each direction is checked
// against the raw clipboard as well as through the service.
TEST(QtClipboard, TranslatesLineEndsBothWaysAndFollowsOtherWriters) {
    QtClipboard clip;
    QClipboard* system = QGuiApplication::clipboard();
    ASSERT_TRUE(clip.setText(QStringLiteral("1,00\r\n2,00\r\n")));
    EXPECT_EQ(str(system->text()), "1,00\n2,00\n");
    EXPECT_EQ(str(clip.text().value_or(QStringLiteral("none"))), "1,00\r\n2,00\r\n");

    // Another program's text, as Linux programs write it.
    system->setText(QStringLiteral("3,5\n4,5"));
    EXPECT_EQ(str(clip.text().value_or(QStringLiteral("none"))), "3,5\r\n4,5");

    ASSERT_TRUE(clip.clear());
    // A cleared clipboard reads as no value, not as an empty text.
    EXPECT_FALSE(clip.text().has_value());
    EXPECT_TRUE(system->text().isEmpty());
}

// A total clears the clipboard and writes it: neither is news to the
// watcher (nor, on X11, worth reading back). Another writer's text is.
TEST(QtClipboard, TellsOfOtherWritersChangesNotOfItsOwn) {
    QtClipboard clip;
    int told = 0;
    // The callback holds a reference to told, which is destroyed before clip because locals go in
    // reverse order. That is why the test resets the callback at its end.
    clip.changed = [&] { ++told; };
    ASSERT_TRUE(clip.clear());
    ASSERT_TRUE(clip.setText(QStringLiteral("20,00")));
    // Notices that were queued rather than delivered at once get their chance here; without this a
    // late one would escape the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(str(clip.text().value_or(QStringLiteral("none"))), "20,00");

    QGuiApplication::clipboard()->setText(QStringLiteral("15"));
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(str(clip.text().value_or(QStringLiteral("none"))), "15");
    clip.changed = nullptr;
}

// The window service as the boxes tell it of themselves.
class CountingWindows : public QtWindowSystem {
public:
    void beginModal() override {
        // Counts first, then forwards, so the real window service still does its work while the
        // test watches.
        ++begins;
        QtWindowSystem::beginModal();
    }
    void endModal() override {
        ++ends;
        QtWindowSystem::endModal();
    }
    int begins = 0, ends = 0;
};

// Inside a key event the lock state it carried is read, with no X server
// asked; outside one, here without X, there is none to read.
TEST(QtKeyboardState, ReadsNumLockFromTheKeyEventBeingHandled) {
    vq::QtKeyboardState keyboard;
    vq::KeyboardTable table{};
    EXPECT_FALSE(keyboard.get(table));
    {
        const vq::KeyEventNumLock off(false);
        ASSERT_TRUE(keyboard.get(table));
        EXPECT_EQ(table[vq::vk::NumLock], 0);
        {
            const vq::KeyEventNumLock on(true);  // a key handled inside another's handling
            ASSERT_TRUE(keyboard.get(table));
            EXPECT_EQ(table[vq::vk::NumLock], 1);
        }
        // The inner object's end must bring back the outer event's state, not clear it. The table
        // still holds the 1 read inside, so the 0 below also proves that get writes the entry.
        ASSERT_TRUE(keyboard.get(table));
        EXPECT_EQ(table[vq::vk::NumLock], 0);
    }
    EXPECT_FALSE(keyboard.get(table));
}

TEST(QtMessageBoxes, ShowTheProgramsTextWithButtonsInTheInterfaceLanguage) {
    struct Case {
        const char* locale;
        bool translated;
        const char* yes;
        const char* no;
    };
    // Debian ships no Qt base translation for Portugal: the Brazilian one serves.
    const Case cases[] = {{"pt_BR", true, "Sim", "Não"}, {"pt_PT", true, "Sim", "Não"}, {"en_US", false, "Yes", "No"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Null means no translation was installed, as expected for en_US. Otherwise the translator
        // belongs to the caller, who removes and deletes it at the end of each pass.
        QTranslator* translator = installQtTranslations(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(translator != nullptr, c.translated);

        CountingWindows windows;
        QtMessageBoxes boxes(QStringLiteral(" App Title"), windows);
        int& before = windows.begins;
        int& after = windows.ends;
        QStringList buttons;
        QString title, text;
        // Must be queued before message(), which blocks in the box's own event loop until an
        // answer is given. The timer fires inside that loop, notes what the box shows and clicks
        // No to let message() return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            // Qt marks a button's keyboard shortcut with an ampersand, so a label such as "&Yes"
            // is compared as "Yes".
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::No)->click();
        });
        const MsgResult answer =
            boxes.message(QStringLiteral("Linha 1\rLinha 2"), QString(), MsgIcon::Question, MsgButtons::YesNo);

        EXPECT_EQ(answer, MsgResult::No);
        EXPECT_EQ(str(title), " App Title");
        // The lone CR in the text given to the box has become a line feed.
        EXPECT_EQ(str(text), "Linha 1\nLinha 2");
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.yes))) << str(buttons.join(QLatin1Char('|')));
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.no))) << str(buttons.join(QLatin1Char('|')));
        EXPECT_EQ(before, 1);
        EXPECT_EQ(after, 1);
        if (translator) {
            // Without this the Portuguese texts would still be installed when the en_US case looks
            // for "Yes" and "No".
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// While a session ends nobody answers: no box comes up, a question is
// answered No, an input box cancelled.
TEST(QtMessageBoxes, UnattendedShowNothing) {
    CountingWindows windows;
    QtMessageBoxes boxes(QStringLiteral(" App Title"), windows);
    boxes.setUnattended(true);
    bool anyShown = false;
    // A box that did come up is seen and closed, so the test ends either way.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            anyShown = true;
            box->close();
        }
    });
    // Repeats every 10 ms, but fires only while an event loop runs. If no box opens, nothing here
    // starts one and anyShown stays false.
    timer.start(10);
    // The answer depends on the buttons offered: a Yes/No question gives No, while a box with only
    // OK gives Ok.
    EXPECT_EQ(boxes.message(QStringLiteral("?"), QString(), MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(boxes.message(QStringLiteral("!"), QString(), MsgIcon::Warning, MsgButtons::Ok), MsgResult::Ok);
    EXPECT_TRUE(boxes.input(QStringLiteral("?"), QString(), QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(anyShown);
    EXPECT_EQ(windows.begins, 0);
}

TEST(QtSettingsStore, KeepsValuesInTheUsersIniFile) {
    {
        // The block ends the first store's life, so the reopened one cannot answer from the object
        // that did the saving.
        QtSettingsStore store;
        EXPECT_FALSE(store.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QStringLiteral("Nada")));
        ASSERT_TRUE(store.save(QStringLiteral("VQ"), QStringLiteral("Configura"), QStringLiteral("CalcEnter2"),
                               QStringLiteral("True")));
        // Commas and an inner space are list syntax in an INI file, so this value comes back whole
        // only if it is stored as one string.
        ASSERT_TRUE(store.save(QStringLiteral("VQ"), QStringLiteral("Configura"), QStringLiteral("Valor"),
                               QStringLiteral("1,5, 2")));
    }
    QtSettingsStore reopened;
    EXPECT_EQ(str(reopened.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QStringLiteral("CalcEnter2"))
                      .value_or(QString())),
              "True");
    EXPECT_EQ(str(reopened.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QStringLiteral("Valor"))
                      .value_or(QString())),
              "1,5, 2");
    // XDG_CONFIG_HOME is not set in this test; it must already name the settings folder when the
    // test starts.
    QFile ini(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VQ/VQ.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("[Configura]"));
}

// A hand-edited file: an unquoted comma makes a list to QSettings, yet the
// value is the number as the user wrote it, in the user's locale.
TEST(QtSettingsStore, ReadsAValueWithCommasAsItIsWritten) {
    QTemporaryDir config;
    // The path is process-wide and affects only QSettings objects made afterwards, so it is set
    // before the store is created.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("VQ")));
    QFile ini(config.filePath(QStringLiteral("VQ/VQ.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Each entry tries one thing: the same key in another section must not be picked up, blanks
    // around a value are dropped while inner ones stay, and quotes are removed.
    ini.write("[Outra]\nCalcHeight=1,1\n\n[Configura]\nCalcHeight=4,500\nCalcTop = 1,5, 2 \nCalcLeft=\"7,250\"\n");
    ini.close();
    QtSettingsStore store;
    const auto get = [&store](const char* key) {
        return str(store.get(QStringLiteral("VQ"), QStringLiteral("Configura"), QString::fromLatin1(key))
                       .value_or(QStringLiteral("(none)")));
    };
    EXPECT_EQ(get("CalcHeight"), "4,500");
    EXPECT_EQ(get("CalcTop"), "1,5, 2");
    EXPECT_EQ(get("CalcLeft"), "7,250");

    test::FakeScreen screen;
    const LocaleText en = LocaleText::named(QStringLiteral("en_US"));
    // In en_US the comma groups thousands, so "4,500" is 4500 and not four and a half.
    EXPECT_EQ(SettingsTable(store, en, screen).number(Setting::CalcHeight), 4500);
    // Puts the usual location back, since later settings objects would otherwise still use this
    // test's temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST(QtFiles, LiveInTheUsersDataFolder) {
    ScopedFolder data("XDG_DATA_HOME");
    QtFiles files;
    EXPECT_EQ(str(files.folder()), str(data.path() + QStringLiteral("/VQ")));
    EXPECT_FALSE(files.exists(QStringLiteral("calculadora.fita")));
    EXPECT_FALSE(files.read(QStringLiteral("calculadora.fita")));
    EXPECT_FALSE(files.modified(QStringLiteral("calculadora.fita")));

    // The byte F7 followed by CR is not valid UTF-8, so equality after reading shows that the
    // bytes pass through without any text conversion.
    const QByteArray bytes("linha\r\n\xF7\r\n");
    ASSERT_TRUE(files.write(QStringLiteral("calculadora.fita"), bytes));
    EXPECT_TRUE(files.exists(QStringLiteral("calculadora.fita")));
    EXPECT_EQ(files.read(QStringLiteral("calculadora.fita")).value_or(QByteArray()), bytes);
    EXPECT_TRUE(files.modified(QStringLiteral("calculadora.fita")));
    ASSERT_TRUE(files.write(QStringLiteral("calculadora.fita"), "novo"));
    EXPECT_EQ(files.read(QStringLiteral("calculadora.fita")).value_or(QByteArray()), QByteArray("novo"));
    // Hidden files are counted too: two saves of one name must leave exactly one file and no
    // temporary one.
    EXPECT_TRUE(QDir(files.folder()).entryList(QDir::Files | QDir::Hidden).size() == 1);

    EXPECT_TRUE(files.remove(QStringLiteral("calculadora.fita")));
    EXPECT_FALSE(files.exists(QStringLiteral("calculadora.fita")));
}

// A kill between a save's temporary file and its rename leaves the temporary
// name behind; the next save of the file clears those, and nothing else.
TEST(QtFiles, TheFirstSaveClearsWhatASaveCutShortLeft) {
    ScopedFolder data("XDG_DATA_HOME");
    QtFiles files;
    // This write also makes the data folder, which the plain QFile opens below need.
    ASSERT_TRUE(files.write(QStringLiteral("calculadora1.fita"), "other"));
    // A leftover is the saved file's full name, a dot and six letters or digits. The kept names
    // each miss that: suffixes of three, five or seven characters, one with a hyphen, and names
    // that belong to other files.
    const QStringList left{QStringLiteral("calculadora.fita.oikouH"), QStringLiteral("calculadora.fita.AB12cd")};
    const QStringList kept{QStringLiteral("calculadora.fita.bad"),
                           QStringLiteral("calculadora.fita.oikou"),
                           QStringLiteral("calculadora.fita.oikouHx"),
                           QStringLiteral("calculadora.fita.oik-uH"),
                           QStringLiteral("calculadora1.fita.oikouH"),
                           QStringLiteral("calculadora1.fita"),
                           QStringLiteral("notes.oikouH")};
    for (const QString& name : left + kept) {
        // Already written above with contents; opening it here for writing would empty it.
        if (name == QStringLiteral("calculadora1.fita")) continue;
        QFile f(files.folder() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QtFiles next;  // a new process's first save
    ASSERT_TRUE(next.write(QStringLiteral("calculadora.fita"), "novo"));
    QStringList want = kept + QStringList{QStringLiteral("calculadora.fita")};
    want.sort();
    QStringList there = QDir(files.folder()).entryList(QDir::Files | QDir::Hidden);
    there.sort();
    EXPECT_EQ(there, want);
}

TEST(QtFiles, ARenameKeepsTheBytesAndTheDayAndNeverReplacesAFile) {
    ScopedFolder data("XDG_DATA_HOME");
    QtFiles files;
    const QString tape = QStringLiteral("calculadora.fita"), kept = QStringLiteral("tapes/2024-12-20.fita");
    ASSERT_TRUE(files.write(tape, "ontem \xF7"));
    const QDateTime day(QDate(2024, 12, 20), QTime(18, 0));
    {
        QFile f(files.folder() + QLatin1Char('/') + tape);
        // ReadWrite keeps the contents, where WriteOnly would truncate them; the file must be open
        // for its time to be set.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(day, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(files.rename(tape, kept));  // makes the folder
    EXPECT_FALSE(files.exists(tape));
    EXPECT_EQ(files.read(kept).value_or(QByteArray()), QByteArray("ontem \xF7"));
    EXPECT_EQ(files.modified(kept).value_or(QDateTime()), day);

    ASSERT_TRUE(files.write(tape, "hoje"));
    // The target now exists, so the rename is refused and both files keep their own bytes.
    EXPECT_FALSE(files.rename(tape, kept));
    EXPECT_EQ(files.read(kept).value_or(QByteArray()), QByteArray("ontem \xF7"));
    EXPECT_EQ(files.read(tape).value_or(QByteArray()), QByteArray("hoje"));
    // Names come back without the folder part.
    EXPECT_EQ(files.list(QStringLiteral("tapes")), QStringList{QStringLiteral("2024-12-20.fita")});
}

TEST(QtProcesses, EveryInstanceStartedWhileOneRunsIsASecondOne) {
    ScopedFolder runtime("XDG_RUNTIME_DIR");
    const QString lockPath = runtime.path() + QStringLiteral("/velmora-quintrel.lock");

    // An instance that died without removing its lock leaves it stale.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(lockPath);
        // _exit skips the destructor of the lock, which would have removed the file. The exit code
        // tells the parent whether the lock was really taken.
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Waiting also reaps the child. Until then its process id would still exist and the lock would
    // look held by a living process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(lockPath));

    {
        QtProcesses first;
        // The stale lock must not count as a running instance: the first one takes the place over.
        EXPECT_FALSE(first.otherInstanceRunning());
        QtProcesses second;
        EXPECT_TRUE(second.otherInstanceRunning());
        QtProcesses third;
        EXPECT_TRUE(third.otherInstanceRunning());
        // Asked again after two others tried, the first must still hold its place and not mistake
        // its own lock for another's.
        EXPECT_FALSE(first.otherInstanceRunning());
    }
    // The first one's end frees the place.
    QtProcesses next;
    EXPECT_FALSE(next.otherInstanceRunning());
}

}  // namespace
