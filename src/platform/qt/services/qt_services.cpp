#include "platform/qt/services/qt_services.h"

#include "platform/qt/services/xcb_clipboard_reader.h"

#include "platform/line_ends.h"
#include "platform/qt/services/qt_window_system.h"
#include "platform/qt/services/window_frame.h"
#include "platform/qt/views/view_metrics.h"
#include "platform/system_calculator.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cmath>
#include <csignal>

namespace vq {

QtClipboard::QtClipboard() : x11_(QGuiApplication::platformName() == QLatin1String("xcb")) {
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &context_, [this] {
        // The program's own clear or text, told back as it is written: what
        // it holds is known, and reading it back would cost the reader's
        // round of three threads at every total.
        if (writing_) return;
        QClipboard* clip = QGuiApplication::clipboard();
        if (!clip->ownsClipboard() && openReader()) {
            reader_->request(++request_);  // changed() once the text has come
            return;
        }
        stale_ = true;
        QTimer::singleShot(0, &context_, [this] {
            if (changed) changed();
        });
    });
}

// Opened when first needed, not at start-up: the program empties the
// clipboard when its window is activated, so often nothing is ever read.
bool QtClipboard::openReader() {
    if (reader_ || !x11_ || readerFailed_) return bool(reader_);
    reader_ = XcbClipboardReader::open([this](std::uint64_t request, std::optional<QString> text) {
        QMetaObject::invokeMethod(
            &context_, [this, request, text = std::move(text)] { readerDone(request, text); }, Qt::QueuedConnection);
    });
    readerFailed_ = !reader_;
    return bool(reader_);
}

QtClipboard::~QtClipboard() = default;

void QtClipboard::readerDone(std::uint64_t request, std::optional<QString> text) {
    if (request != request_) return;  // the clipboard changed again since, or was written here
    cached_ = text ? std::optional<QString>(toProgramLineEnds(*text)) : std::nullopt;
    stale_ = false;
    if (changed) changed();
}

bool QtClipboard::clear() {
    QClipboard* clip = QGuiApplication::clipboard();
    if (!clip) return false;
    writing_ = true;
    clip->clear();
    writing_ = false;
    ++request_;
    cached_.reset();
    stale_ = false;
    return true;
}

bool QtClipboard::setText(const QString& text) {
    QClipboard* clip = QGuiApplication::clipboard();
    if (!clip) return false;
    writing_ = true;
    clip->setText(toSystemLineEnds(text));
    writing_ = false;
    ++request_;
    // What the program placed is what it reads back, until another program
    // takes the clipboard.
    cached_ = text;
    stale_ = false;
    return true;
}

std::optional<QString> QtClipboard::text() {
    if (stale_ && openReader()) {
        // What is on the clipboard already; changed() once it has come.
        stale_ = false;
        reader_->request(++request_);
    }
    if (stale_) {
        stale_ = false;
        cached_.reset();
        if (QClipboard* clip = QGuiApplication::clipboard()) {
            const QMimeData* data = clip->mimeData();
            if (data && data->hasText()) cached_ = toProgramLineEnds(data->text());
        }
    }
    return cached_;
}

namespace {

// A probe for the end-to-end tests, off unless VQ_BOX_LOG names a file: each
// box shown adds a line there, its title, "|" and its text, its lines
// joined by "|" as well. What a box says cannot be read off the screen.
void logBox(const QString& title, const QString& text) {
    static const QString path = qEnvironmentVariable("VQ_BOX_LOG");
    if (path.isEmpty()) return;
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    QString line = title + QLatin1Char('|') + text;
    line.replace(QLatin1Char('\r'), QLatin1Char('|'));
    log.write(line.toUtf8() + '\n');
}

}  // namespace

MsgResult QtMessageBoxes::message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    if (unattended_) return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    logBox(titleOrApp(title), text);
    QMessageBox box(windows_.activeWindow());
    windows_.dress(box);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowTitle(titleOrApp(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toSystemLineEnds(text));
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    askForCloseBoxOnly(box);
    windows_.beginModal();
    const int answer = box.exec();
    windows_.endModal();
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

QString QtMessageBoxes::input(const QString& prompt, const QString& title, const QString& defaultAnswer) {
    if (unattended_) return QString();
    QInputDialog box(windows_.activeWindow());
    windows_.dress(box);
    box.setWindowTitle(titleOrApp(title));
    box.setLabelText(toSystemLineEnds(prompt));
    box.setTextValue(defaultAnswer);
    windows_.beginModal();
    const bool ok = box.exec() == QDialog::Accepted;
    windows_.endModal();
    return ok ? box.textValue() : QString();
}

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VQ"), QStringLiteral("VQ")) {}

namespace {

// The value of `key` in `[section]` of an ini file as it stands there, the
// blanks around it dropped; the last one when the key is there twice, as
// QSettings reads it.
std::optional<QString> writtenValue(const QString& fileName, const QString& section, const QString& key) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    std::optional<QString> found;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line == header;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSection && equals > 0 && QStringView(line).left(equals).trimmed() == key)
            found = line.mid(equals + 1).trimmed();
    }
    return found;
}

}  // namespace

std::optional<QString> QtSettingsStore::get(const QString& /*app*/, const QString& section, const QString& key) {
    const QVariant value = settings_.value(section + QLatin1Char('/') + key);
    if (!value.isValid()) return std::nullopt;
    // QSettings splits an unquoted value at its commas: a hand-edited
    // "CalcHeight=4,500" is a list to it, but the number as written to the
    // user, whose locale's rules then read it.
    if (value.typeId() == QMetaType::QStringList) {
        if (auto written = writtenValue(settings_.fileName(), section, key)) return written;
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

bool QtSettingsStore::save(const QString& /*app*/, const QString& section, const QString& key, const QString& value) {
    settings_.setValue(section + QLatin1Char('/') + key, value);
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

QtFiles::QtFiles()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/VQ")) {
    // A write past the file size limit (ulimit -f) would otherwise end the
    // process with SIGXFSZ, the day's tape with it; ignored, the write fails
    // as on a full disk, and the warning and the last good file take over.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool QtFiles::exists(const QString& name) { return QFileInfo::exists(path(name)); }

std::optional<QByteArray> QtFiles::read(const QString& name) {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// A save writes the new bytes to a temporary file beside the old one, named
// after it (the file's own name, a dot and six letters or digits; on some
// file systems unnamed until just before the rename), then renames it over:
// a kill before the rename leaves that name behind, holding a copy the file
// never took. The first save of the name in a process removes them.
void QtFiles::sweepCutSaves(const QString& name) {
    if (swept_.contains(name)) return;
    swept_.insert(name);
    const QFileInfo target(path(name));
    const QString prefix = target.fileName() + QLatin1Char('.');
    QDir folder = target.dir();
    const QStringList left = folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& file : left) {
        const QStringView tail = QStringView(file).mid(prefix.size());
        if (std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; }))
            folder.remove(file);
    }
}

bool QtFiles::write(const QString& name, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path(name)).absolutePath())) return false;
    sweepCutSaves(name);
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A write cut short by a full disk or the file size limit can report
    // success; the size written is what tells, before the commit would put
    // a cut file in place of the good one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool QtFiles::remove(const QString& name) { return QFile::remove(path(name)); }

std::optional<QDateTime> QtFiles::modified(const QString& name) {
    const QFileInfo info(path(name));
    if (!info.exists()) return std::nullopt;
    return info.lastModified();
}

bool QtFiles::rename(const QString& from, const QString& to) {
    const QString target = path(to);
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
    // A hard link is made only where no file has the name, so an existing
    // file is never replaced, not even by another program in between.
    const QByteArray source = QFile::encodeName(path(from)), dest = QFile::encodeName(target);
    if (::link(source.constData(), dest.constData()) == 0) {
        // The kept copy is in place; a name left behind is replaced at the next save.
        ::unlink(source.constData());
        return true;
    }
    // A file system without hard links: a rename, after a look that the name is free.
    if (errno != EPERM && errno != ENOTSUP) return false;
    return !QFileInfo::exists(target) && QFile::rename(path(from), target);
}

QStringList QtFiles::list(const QString& folder) {
    return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QtProcesses::QtProcesses() = default;
QtProcesses::~QtProcesses() {
    if (lock_ >= 0) ::close(lock_);
    // Deleting a running QProcess kills it, and with it maybe the browser
    // it waits on; kept where LeakSanitizer still sees them, they outlive us.
    static auto* survivors = new std::vector<QProcess*>;
    for (QProcess* opener : openers_) {
        QObject::disconnect(opener, nullptr, nullptr, nullptr);
        survivors->push_back(opener);
    }
}

bool QtProcesses::otherInstanceRunning() {
    if (!other_) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty()) folder = QDir::tempPath();
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/velmora-quintrel.lock"));
        // Close-on-exec: a program started from here must not hold the lock.
        lock_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            other_ = false;
        } else {
            // A folder the lock cannot be made in says nothing about other
            // instances: such a start counts as the first.
            other_ = lock_ >= 0 && errno == EWOULDBLOCK;
            if (lock_ >= 0) ::close(lock_);
            lock_ = -1;
        }
    }
    return *other_;
}

bool QtProcesses::startSelf() { return QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); }

namespace {

bool isExecutableFile(const QString& file) {
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

}  // namespace

bool QtProcesses::startSystemCalculator() {
    const QStringList found = findSystemCalculators(qEnvironmentVariable("PATH"), isExecutableFile);
    // By its absolute name and without a shell, so nothing in the working
    // folder or in the name can change what runs.
    for (const QString& program : found) {
        if (QProcess::startDetached(program, {})) return true;
    }
    return false;
}

void QtProcesses::openAddress(const QString& address, std::function<void()> failed) {
    QUrl url(address, QUrl::TolerantMode);
    if (url.scheme().isEmpty()) url = QUrl::fromUserInput(address);
    if (!url.isValid()) {
        failed();
        return;
    }
    QStringList names{QStringLiteral("xdg-open")};
    if (url.scheme() == QLatin1String("mailto")) names.prepend(QStringLiteral("xdg-email"));
    const QStringList found = findPrograms(qEnvironmentVariable("PATH"), names, isExecutableFile);
    if (found.isEmpty()) {
        // It only tells whether a program started, not whether it opened the address.
        if (!QDesktopServices::openUrl(url)) failed();
        return;
    }
    // The address is one argument to a program named by its absolute path:
    // no shell, nothing in it or in the working folder changes what runs.
    auto* opener = new QProcess;
    opener->setProgram(found.first());
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    // As a detached start would: the browser it may start writes to our
    // output, not to a pipe that dies with us.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [this, opener, failed](int code, QProcess::ExitStatus status) {
                         openerEnded(opener, status == QProcess::NormalExit && code == 0, failed);
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [this, opener, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) openerEnded(opener, false, failed);
    });
    openers_.push_back(opener);
    opener->start();
}

void QtProcesses::openerEnded(QProcess* opener, bool ok, const std::function<void()>& failed) {
    const auto at = std::find(openers_.begin(), openers_.end(), opener);
    if (at == openers_.end()) return;
    openers_.erase(at);
    opener->deleteLater();
    // The warning's box runs its own loop: the opener is off the list first.
    if (!ok) failed();
    if (openers_.empty() && openersEnded_) openersEnded_();
}

void QtProcesses::waitForOpeners() {
    if (openers_.empty()) return;
    // xdg-open gives up within a fraction of a second when nothing can open
    // the address; one that opened it may wait for the browser to end.
    constexpr int kGraceMs = 2000;
    QEventLoop loop;
    QTimer::singleShot(kGraceMs, &loop, &QEventLoop::quit);
    openersEnded_ = [&loop] { loop.quit(); };
    loop.exec();
    openersEnded_ = nullptr;
}

int QtScreen::widthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->geometry().width() * screenTwipsPerPixel())) : 0;
}

int QtScreen::heightTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->geometry().height() * screenTwipsPerPixel())) : 0;
}

}  // namespace vq
