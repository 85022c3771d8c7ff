#pragma once
// The main window's popup menu, its place in the stacking order and its end.

#include "platform/qt/qt_services.h"

namespace vq {

class FormView;

class QtWindowSystem : public WindowSystem {
public:
    void setMainWindow(FormView* window) { main_ = window; }
    // The menu is built afresh from the model each time: a caption, a check
    // or an item hidden since the last popup simply shows.
    MenuItem* popupMenu(MenuItem& menu) override;
    void setAlwaysOnTop(bool onTop) override;
    void closeMainWindow() override;
    ModalHooks hooks;

private:
    FormView* main_ = nullptr;
};

}  // namespace vq
