#include "platform/qt/services/qt_window_system.h"

#include "platform/controls/controls.h"
#include "platform/qt/probes/shown_probe.h"
#include "platform/qt/services/modal_typeahead.h"
#include "platform/qt/views/form_view.h"
#include "platform/qt/views/window_icon.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QPalette>
#include <QTimer>
#include <QWindow>

namespace vq {

namespace {

// The shortcut is only shown, after a tab, in the menu's shortcut column:
// the window's key handlers own the keys.
QString actionText(const MenuItem& item) {
    if (item.Shortcut.isEmpty()) return item.Caption;
    return item.Caption + QLatin1Char('\t') + item.Shortcut;
}

void addItems(QMenu& menu, const MenuItem& parent, QHash<QAction*, MenuItem*>& chosen) {
    for (MenuItem* item : parent.Items) {
        QAction* action = nullptr;
        if (item->isSeparator()) {
            action = menu.addSeparator();
        } else if (!item->Items.empty()) {
            QMenu* sub = menu.addMenu(item->Caption);
            sub->setFont(menu.font());
            addItems(*sub, *item, chosen);
            action = sub->menuAction();
        } else {
            action = menu.addAction(actionText(*item));
            if (item->Checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            chosen.insert(action, item);
        }
        action->setEnabled(item->Enabled);
        action->setVisible(item->Visible);
    }
}

}  // namespace

QtWindowSystem::QtWindowSystem()
    : typeAhead_(std::make_unique<ModalTypeAhead>()), desktopChange_(std::make_unique<QTimer>()) {
    desktopChange_->setSingleShot(true);
    desktopChange_->setInterval(0);
    QObject::connect(desktopChange_.get(), &QTimer::timeout, [this] { followDesktop(); });
}
QtWindowSystem::~QtWindowSystem() = default;

QtWindowSystem::Shown* QtWindowSystem::find(const Form& form) const {
    for (const auto& s : shown_)
        if (s->form == &form) return s.get();
    return nullptr;
}

FormView* QtWindowSystem::viewOf(const Form& form) const {
    const Shown* s = find(form);
    return s ? s->view.get() : nullptr;
}

QWidget* QtWindowSystem::activeWindow() const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if ((*it)->form->loaded()) return (*it)->view.get();
    return nullptr;
}

void QtWindowSystem::syncAll() {
    for (const auto& s : shown_)
        if (s->form->loaded()) s->view->sync();
}

QPalette QtWindowSystem::look() const {
    if (const QWidget* window = activeWindow()) return window->palette();
    // Before the main window is on the screen (a box of its load): its colours all the same.
    if (main_) return designPalette(*main_);
    return QGuiApplication::palette();
}

void QtWindowSystem::dress(QWidget& window) {
    window.setPalette(look());
    dressed_.removeAll(nullptr);
    if (!dressed_.contains(&window)) dressed_.append(&window);
}

namespace {

// Its parts may have had the desktop's palette set on them (see FormView::recolour).
void wear(QWidget& window, const QPalette& look) {
    for (QWidget* w : window.findChildren<QWidget*>()) w->setPalette(QPalette());
    window.setPalette(look);
}

}  // namespace

// A theme change sets the application's palette many times over (every
// window hears each one): the look is taken again once, after them.
void QtWindowSystem::desktopPaletteChanged() {
    if (!desktopChange_->isActive()) desktopChange_->start();
}

void QtWindowSystem::followDesktop() {
    if (!main_ || !main_->loaded()) return;
    main_->desktopLookChanged();
    // The dialogs open in the main window's look and keep wearing it.
    for (const auto& s : shown_)
        if (s->form != main_ && s->form->loaded()) s->form->setPalette(main_->palette());
    for (const auto& s : shown_)
        if (s->form->loaded()) s->view->recolour();
    dressed_.removeAll(nullptr);
    const QPalette now = look();
    for (QWidget* window : std::as_const(dressed_)) wear(*window, now);
}

FormView& QtWindowSystem::open(Form& form, bool modal, QEventLoop* loop) {
    Shown* s = find(form);
    if (!s) {
        QWidget* parent = modal ? activeWindow() : nullptr;
        auto entry = std::make_unique<Shown>();
        entry->form = &form;
        entry->view = std::make_unique<FormView>(form, *this, parent, modal);
        entry->view->desktopPaletteChanged = [this] { desktopPaletteChanged(); };
        if (!modal && onTop_.value(&form)) entry->view->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (shown_.empty()) {
            quitWhenShownIfAsked(*entry->view);
            setWindowIconAfterFirstFrame(*entry->view);
        }
        s = shown_.emplace_back(std::move(entry)).get();
    }
    s->loop = loop;
    return *s->view;
}

void QtWindowSystem::show(Form& form) {
    // The first form shown is the main one, already while it loads.
    if (!main_) main_ = &form;
    form.load();
    if (!form.loaded()) return;  // its load closed it
    FormView& view = open(form, false, nullptr);
    view.showForm();
    form.activate();
    view.sync();
}

void QtWindowSystem::showModal(Form& form) {
    Form* opener = nullptr;
    if (QWidget* w = activeWindow()) opener = &static_cast<FormView*>(w)->form();
    typeAhead_->opening();
    beginModal();
    if (opener) {
        opener->deactivate();
        syncAll();
    }
    form.load();
    if (form.loaded()) {
        QEventLoop loop;
        FormView& view = open(form, true, &loop);
        view.showForm();
        view.activateWindow();
        typeAhead_->opened(view);
        form.activate();
        view.sync();
        // close() ends the loop once the form has unloaded.
        if (form.loaded()) loop.exec(QEventLoop::DialogExec);
    }
    typeAhead_->closed();
    // Out of the view's own handlers now: it can go.
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
        if ((*it)->form == &form) {
            shown_.erase(it);
            break;
        }
    }
    if (opener && opener->loaded()) {
        opener->activate();
        syncAll();
    }
    endModal();
}

void QtWindowSystem::close(Form& form) {
    if (!form.unload()) return;
    Shown* s = find(form);
    if (!s) return;
    s->view->closeByProgram();
    if (s->loop) {
        s->loop->quit();
        s->loop = nullptr;
    } else if (&form == main_) {
        QCoreApplication::quit();
    }
}

void QtWindowSystem::beginModal() {
    syncAll();
    WindowSystem::beginModal();
}

void QtWindowSystem::endModal() {
    WindowSystem::endModal();
    QWidget* window = activeWindow();
    if (!window) return;
    // Without a window manager nobody gives the focus back when a box
    // closes; asking for it is harmless with one.
    window->activateWindow();
    syncAll();
}

bool QtWindowSystem::darkDesktop() const {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5;
}

MenuItem* QtWindowSystem::popupMenu(MenuItem& menu) { return popupAt(menu, QCursor::pos(), false); }

MenuItem* QtWindowSystem::popupMenuAt(MenuItem& menu, const Control& at) {
    QWidget* window = activeWindow();
    const QWidget* widget = window ? static_cast<FormView*>(window)->widgetFor(at) : nullptr;
    if (!widget) return popupMenu(menu);
    return popupAt(menu, widget->mapToGlobal(QPoint(0, widget->height())), true);
}

MenuItem* QtWindowSystem::popupAt(MenuItem& menu, const QPoint& where, bool fromKeyboard) {
    beginModal();
    QWidget* window = activeWindow();
    QMenu popup(window);
    dress(popup);
    // The menu grows with the window it belongs to.
    if (const int zoom = window ? static_cast<FormView*>(window)->form().Zoom : 100; zoom != 100) {
        QFont font = popup.font();
        font.setPointSizeF(font.pointSizeF() * zoom / 100.0);
        popup.setFont(font);
    }
    QHash<QAction*, MenuItem*> chosen;
    addItems(popup, menu, chosen);
    // A submenu is a window of its own: it takes no colours from its menu.
    for (QMenu* sub : popup.findChildren<QMenu*>()) dress(*sub);
    // From the keyboard, the first item is ready for the arrows and Enter.
    if (fromKeyboard && !popup.actions().isEmpty()) popup.setActiveAction(popup.actions().front());
    QAction* action = popup.exec(where);
    endModal();
    return chosen.value(action, nullptr);
}

void QtWindowSystem::setWaitCursor(bool on) {
    if (on == waitCursor_) return;
    waitCursor_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtWindowSystem::setAlwaysOnTop(Form& form, bool onTop) {
    onTop_.insert(&form, onTop);
    FormView* view = viewOf(form);
    if (!view) return;  // its window takes the flag when it is made
    Qt::WindowFlags flags = view->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    QWindow* window = view->windowHandle();
    if (!window) {
        view->setWindowFlags(flags);
        return;
    }
    // On the QWindow: QWidget::setWindowFlag on a shown window hides it.
    view->overrideWindowFlags(flags);
    window->setFlags(flags);
}

}  // namespace vq
