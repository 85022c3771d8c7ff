/*
 * Stands in for the platform's services in memory, recording calls and taking results from what a
 * test has set. A failure flag makes the calls that check it return their failure value before
 * stored content changes. Message boxes and modal forms run synchronously: the window system is
 * told that something modal begins, a one-time hook runs, and the end is told too. A question,
 * input box or modal form that the test did not deal with is reported as a test failure.
 */
#include "support/fakes.h"

#include "platform/controls/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace vq::test {

bool FakeClipboard::clear() {
    if (failing) return false;
    ++clears;
    content.reset();
    return true;
}

bool FakeClipboard::setText(const QString& text) {
    if (failing) return false;
    content = text;
    return true;
}

std::optional<QString> FakeClipboard::text() {
    if (failing) return std::nullopt;
    return content;
}

MsgResult FakeBoxes::message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    shown.push_back({text, title, icon, buttons});
    if (windows) windows->beginModal();
    // The hook is emptied before it runs, so a box raised from inside it does not run it again,
    // and it may set a hook for the next box.
    if (whileShown) std::exchange(whileShown, nullptr)();
    if (windows) windows->endModal();
    // A box with OK alone takes nothing from answers, so scripted replies stay matched to real
    // questions.
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (answers.empty()) {
        if (defaultAnswer) return *defaultAnswer;
        ADD_FAILURE() << "a question no test answered: " << text.toStdString();
        return MsgResult::No;
    }
    const MsgResult answer = answers.front();
    answers.pop_front();
    return answer;
}

QString FakeBoxes::input(const QString& prompt, const QString& title, const QString& defaultAnswer) {
    shown.push_back({prompt, title, MsgIcon::None, MsgButtons::Ok});
    if (windows) {
        windows->beginModal();
        windows->endModal();
    }
    if (inputs.empty()) {
        ADD_FAILURE() << "an input box no test answered: " << prompt.toStdString();
        return defaultAnswer;
    }
    QString answer = inputs.front();
    inputs.pop_front();
    return answer;
}

bool FakePrinter::setFont(const QString& name, double size) {
    if (failing) return false;
    fontName = name;
    fontSize = size;
    return true;
}

bool FakePrinter::print(const QString& text) {
    if (failing) return false;
    printed += text;
    return true;
}

bool FakePrinter::endDocument() {
    if (failing) return false;
    ++documents;
    return true;
}

static QString settingsKey(const QString& app, const QString& section, const QString& key) {
    return app + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

std::optional<QString> FakeSettings::get(const QString& app, const QString& section, const QString& key) {
    const auto it = values.constFind(settingsKey(app, section, key));
    if (it == values.constEnd()) return std::nullopt;
    return *it;
}

bool FakeSettings::save(const QString& app, const QString& section, const QString& key, const QString& value) {
    values.insert(settingsKey(app, section, key), value);
    return true;
}

bool FakeFiles::exists(const QString& name) { return files.contains(name); }

std::optional<QByteArray> FakeFiles::read(const QString& name) {
    const auto it = files.constFind(name);
    if (it == files.constEnd()) return std::nullopt;
    return *it;
}

bool FakeFiles::write(const QString& name, const QByteArray& bytes) {
    // Counts attempts, so a write refused by failWrites is included.
    ++writes;
    if (failWrites) return false;
    files.insert(name, bytes);
    return true;
}

bool FakeFiles::remove(const QString& name) {
    times.remove(name);
    return files.remove(name) > 0;
}

std::optional<QDateTime> FakeFiles::modified(const QString& name) {
    const auto it = times.constFind(name);
    if (it == times.constEnd()) return std::nullopt;
    return *it;
}

bool FakeFiles::rename(const QString& from, const QString& to) {
    // An existing target refuses the rename, so nothing is overwritten; renaming a file to itself
    // fails for the same reason.
    if (failWrites || !files.contains(from) || files.contains(to)) return false;
    files.insert(to, files.take(from));
    if (times.contains(from)) times.insert(to, times.take(from));
    return true;
}

QStringList FakeFiles::list(const QString& folder) {
    QStringList names;
    // For folder "a", "a/b" is listed as "b" while "a/b/c" is left out, since a slash remains
    // after the prefix.
    const QString prefix = folder + QLatin1Char('/');
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        if (it.key().startsWith(prefix) && !it.key().mid(prefix.size()).contains(QLatin1Char('/')))
            names << it.key().mid(prefix.size());
    return names;
}

MenuItem* FakeWindows::popupMenu(MenuItem& menu) {
    ++popups;
    lastMenu = &menu;
    // Unlike whileModal, this hook stays set for later menus; choice is read after it, so the hook
    // can still set the answer.
    if (whilePopup) whilePopup(menu);
    return choice;
}

void FakeWindows::show(Form& form) {
    form.load();
    if (!form.loaded()) return;  // its load closed it
    if (std::find(open.begin(), open.end(), &form) == open.end()) open.push_back(&form);
    form.Visible = true;
    form.resize();
    form.activate();
}

void FakeWindows::showModal(Form& form) {
    // Taken before show() appends the form, which would otherwise be found as its own opener.
    Form* opener = open.empty() ? nullptr : open.back();
    modalForms.push_back(&form);
    beginModal();
    if (opener) opener->deactivate();
    show(form);
    if (form.loaded() && whileModal) std::exchange(whileModal, nullptr)(form);
    // Fails the test, then tries to close the form so that open does not keep a pointer to an
    // object the caller may destroy.
    if (form.loaded()) {
        ADD_FAILURE() << "a modal form was left open: " << form.Caption.toStdString();
        close(form);
    }
    endModal();
    // The opener may have been closed meanwhile, so it is activated only while still loaded.
    if (opener && opener->loaded()) opener->activate();
}

void FakeWindows::close(Form& form) {
    ++closes;
    // A form that refuses to unload stays in open, though closes has already counted the attempt.
    if (!form.unload()) return;
    open.erase(std::remove(open.begin(), open.end(), &form), open.end());
}

}  // namespace vq::test
