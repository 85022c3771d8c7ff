#include "platform/qt/views/caret_blink.h"

#include <QApplication>
#include <QStyleHints>
#include <QWidget>

namespace vq {

void stillUnseenCarets() {
    static bool watching = false;
    if (watching || !qApp) return;
    watching = true;
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktop = hints->cursorFlashTime();
    // The editors listen for the flash time: one that has the focus already
    // starts or stops its blink when it changes.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [hints, desktop](QWidget*, QWidget* now) {
        const bool unseen = now && now->isVisible() && now->visibleRegion().isEmpty();
        const int wanted = unseen ? 0 : desktop;
        if (hints->cursorFlashTime() != wanted) hints->setCursorFlashTime(wanted);
    });
}

}  // namespace vq
