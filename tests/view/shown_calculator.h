#pragma once
// frmCalcula shown by the real window service over the fake platform: real
// windows and widgets, every other service a fake. For the view tests and
// the view benchmarks.

#include "engine/frm_calcula.h"
#include "platform/qt/services/qt_window_system.h"
#include "platform/qt/views/form_view.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vq::test {

// Keys go where the keyboard sends them: to the widget with Qt's focus, else
// to `fallback`.
inline void keyAtFocus(QWidget* fallback, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : fallback, k, modifiers);
}

// Each character as its own key at the focused widget; "\r" is Return.
inline void typeAtFocus(QWidget* fallback, const QString& text) {
    for (QChar ch : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = fallback;
        if (ch == QLatin1Char('\r'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClick(target, ch.toLatin1());
    }
}

// A screen reader listening while this lives: Qt's accessibility on, as an
// assistive technology turns it on when it starts.
struct ScreenReader {
    ScreenReader() { QAccessible::setActive(true); }
    ~ScreenReader() { QAccessible::setActive(false); }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;
};

// Key events follow the active window; benchmarks and tests that only look
// need not wait for it.
enum class Wait { Active, None };

class ShownCalculator {
public:
    // beforeShow runs before the window is shown, for what its load reads
    // (settings) or its first show uses (the model's place).
    explicit ShownCalculator(const char* localeName = "pt_BR", Wait wait = Wait::Active,
                             const std::function<void(ShownCalculator&)>& beforeShow = {})
        : services{fakes.clipboard, fakes.boxes,     fakes.printer,   fakes.settings,
                   fakes.files,     fakes.processes, fakes.keyboard,  fakes.screen,
                   fakes.clock,     windows,         fakes.userFiles, VersionRecord{9, 0, 143}},
          locale(LocaleText::named(QString::fromLatin1(localeName))), form(services, locale) {
        fakes.boxes.windows = &windows;
        if (beforeShow) beforeShow(*this);
        windows.show(form);
        view = windows.viewOf(form);
        if (wait == Wait::Active) active = view && QTest::qWaitForWindowActive(view);
    }
    ShownCalculator(const ShownCalculator&) = delete;
    ShownCalculator& operator=(const ShownCalculator&) = delete;

    template <class W = QWidget>
    W* widget(const Control& control) const {
        return qobject_cast<W*>(view->widgetFor(control));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const { keyAtFocus(view, k, modifiers); }
    void type(const QString& text) const { typeAtFocus(view, text); }
    void click(const Control& control, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(view->widgetFor(control), button);
    }

    // Another form's view over this window once it has the keyboard; null
    // when none has within `ms`.
    FormView* waitForDialog(int ms = 5000) const {
        FormView* dialog = nullptr;
        const auto up = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<FormView*>(w); v && v != view && v->isVisible()) dialog = v;
            return dialog && QApplication::activeWindow() == dialog;
        };
        return QTest::qWaitFor(up, ms) ? dialog : nullptr;
    }

    // Opens a dialog with a key of this window and runs `step` in the
    // dialog's own event loop once it has the keyboard; a dialog the step
    // leaves open is closed. False when no dialog came up.
    bool inDialog(Qt::Key k, Qt::KeyboardModifiers modifiers, const std::function<void(FormView&)>& step) {
        bool ran = false;
        QObject guard;  // nothing runs once this call is over
        QTimer::singleShot(0, &guard, [&] {
            FormView* dialog = waitForDialog();
            if (!dialog) return;
            ran = true;
            step(*dialog);
            if (dialog->form().loaded()) windows.close(dialog->form());
        });
        key(k, modifiers);
        return ran;
    }

    // Runs `command`, which opens a form of its own, and `look` inside that
    // form's event loop at once, without waiting for the keyboard; then closes
    // the form. False when no form opened.
    bool inFormOpenedBy(const std::function<void()>& command, const std::function<void(FormView&)>& look) {
        bool ran = false;
        QObject guard;  // nothing runs once this call is over
        QTimer::singleShot(0, &guard, [&] {
            auto* window = static_cast<FormView*>(windows.activeWindow());
            if (!window || window == view) return;
            ran = true;
            look(*window);
            windows.close(window->form());
        });
        command();
        return ran;
    }

    FakePlatform fakes;
    QtWindowSystem windows;
    Services services;
    LocaleText locale;
    frmCalcula form;
    FormView* view = nullptr;
    bool active = false;  // with Wait::Active: the window was shown and has the keyboard
};

}  // namespace vq::test
