#pragma once
// The tape's widget: a read-only plain text view whose text the program
// owns. Keys reach the tape's model, which does the editing with its own
// rules (the length limit, digits dropped, characters the tape file cannot
// hold refused); the widget never edits by itself: no undo, no paste or
// drop of its own (Ctrl+V and Shift+Insert reach the model as keys and go
// through its filter), Tab moves the focus, and a double-click selects what
// the model selects, not Qt's word.

#include <QPlainTextEdit>

namespace vq {

class TapeEdit : public QPlainTextEdit {
public:
    explicit TapeEdit(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
};

}  // namespace vq
