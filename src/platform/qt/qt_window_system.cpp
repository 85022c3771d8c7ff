/*
 * Carries out popup, stacking and closing requests on the main window. For a popup, the item tree
 * becomes a temporary QMenu, and a map from its actions back to the items turns the user's choice
 * into the returned MenuItem. The hooks bracket the blocking exec.
 */
#include "platform/qt/qt_window_system.h"

#include "platform/controls/controls.h"
#include "platform/qt/form_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QHash>
#include <QMenu>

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
            addItems(*sub, *item, chosen);
            // A submenu is disabled or hidden through its entry in the parent menu.
            action = sub->menuAction();
        } else {
            action = menu.addAction(actionText(*item));
            if (item->Checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            // Only leaf items are recorded, so a separator or submenu entry never becomes a
            // result.
            chosen.insert(action, item);
        }
        action->setEnabled(item->Enabled);
        action->setVisible(item->Visible);
    }
}

}  // namespace

MenuItem* QtWindowSystem::popupMenu(MenuItem& menu) {
    hooks.begin();
    QMenu popup(main_);
    QHash<QAction*, MenuItem*> chosen;
    addItems(popup, menu, chosen);
    QAction* action = popup.exec(QCursor::pos());
    hooks.end();
    // Dismissing the popup makes exec return null, which the map does not hold, so the caller gets
    // null.
    return chosen.value(action, nullptr);
}

void QtWindowSystem::setAlwaysOnTop(bool onTop) {
    if (!main_) return;
    if (main_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    // Changing a window's flags hides it; it comes back where it was.
    const bool visible = main_->isVisible();
    const QRect geometry = main_->geometry();
    main_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    main_->setGeometry(geometry);
    // A window that was hidden stays hidden with its new flag.
    if (visible) main_->show();
}

void QtWindowSystem::closeMainWindow() {
    if (main_) main_->closeByProgram();
    QCoreApplication::quit();
}

}  // namespace vq
