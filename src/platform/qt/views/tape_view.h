#pragma once
// The tape's widget: a read-only plain text view whose text the program
// owns. Keys reach the tape's model, which does the editing with its own
// rules (the length limit, digits dropped, characters the tape file cannot
// hold refused); the widget never edits by itself: no undo, Tab moves the
// focus, and a double-click selects what the model selects, not Qt's word.
// Text dropped on the tape or pasted with the middle button, while the
// model edits it, is typed in as keys, so the same rules take it. The
// widget never zooms: its lines are a fixed 21 characters wide.

#include <QPlainTextEdit>

#include <functional>

namespace vq {

class TapeEdit : public QPlainTextEdit {
public:
    explicit TapeEdit(QWidget* parent = nullptr);

    // Whether the model is editing the tape now; unset means never.
    std::function<bool()> editing;
    // The whole lines the viewport shows at once: a page for Page Up and Down.
    int linesShown() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool takesText() const { return editing && editing(); }
    // Puts the caret at `at` (viewport coordinates) and types the text there.
    void typeIn(const QString& text, const QPoint& at);
};

}  // namespace vq
