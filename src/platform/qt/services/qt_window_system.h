#pragma once
// The program's windows on screen: one view per shown form, modal forms in a
// nested event loop, the popup menu, the stacking order, and what every modal
// box, popup and form needs around it.

#include "platform/services.h"

#include <QHash>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QEventLoop;
class QPoint;
class QTimer;

namespace vq {

class FormView;
class ModalTypeAhead;

class QtWindowSystem : public WindowSystem {
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    void show(Form& form) override;
    void showModal(Form& form) override;
    void close(Form& form) override;
    // The menu is built afresh from the model each time: a caption, a check
    // or an item hidden since the last popup simply shows.
    MenuItem* popupMenu(MenuItem& menu) override;
    MenuItem* popupMenuAt(MenuItem& menu, const Control& at) override;
    void setAlwaysOnTop(Form& form, bool onTop) override;
    void setWaitCursor(bool on) override;
    bool darkDesktop() const override;
    // Before: every window shows the program's state while the box is up.
    // After: the keyboard goes back to the window that opened it, also
    // without a window manager to hand it back.
    void beginModal() override;
    void endModal() override;

    FormView* viewOf(const Form& form) const;
    // The active form's window: the parent of message boxes and popups.
    QWidget* activeWindow() const;
    // The colours the program shows now: the active form's.
    QPalette look() const;
    // A box, menu or dialog that is not a form wears the program's look, not
    // the desktop's, also when the look changes while it is up.
    void dress(QWidget& window);

private:
    struct Shown {
        Form* form = nullptr;
        std::unique_ptr<FormView> view;
        QEventLoop* loop = nullptr;  // a modal form's, until it unloads
    };
    Shown* find(const Form& form) const;
    MenuItem* popupAt(MenuItem& menu, const QPoint& where, bool fromKeyboard);
    FormView& open(Form& form, bool modal, QEventLoop* loop);
    void syncAll();
    // The desktop's palette changed: once its burst of changes is over, the
    // main form looks at it again and every other window follows the main one.
    void desktopPaletteChanged();
    void followDesktop();

    // The forms on screen, the active one last; a closed main window keeps
    // its view until the end, as the program's end follows it.
    std::vector<std::unique_ptr<Shown>> shown_;
    Form* main_ = nullptr;
    // Asked for before the form's window exists (at start-up), or since.
    QHash<const Form*, bool> onTop_;
    bool waitCursor_ = false;
    std::unique_ptr<ModalTypeAhead> typeAhead_;
    std::unique_ptr<QTimer> desktopChange_;
    QList<QPointer<QWidget>> dressed_;
};

}  // namespace vq
