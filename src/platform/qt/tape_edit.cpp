#include "platform/qt/tape_edit.h"

#include <QMouseEvent>

namespace vq {

TapeEdit::TapeEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Read-only, yet with a caret and mouse selection like a locked edit box.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The model has already selected the clicked word and its blanks, or the
// re-entered line; Qt's own word selection would overwrite it.
void TapeEdit::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Text from a drop or the selection would pass by the model's filter.
bool TapeEdit::canInsertFromMimeData(const QMimeData* /*source*/) const { return false; }

}  // namespace vq
