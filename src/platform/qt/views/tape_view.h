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
#include <QScrollBar>
#include <QStyle>

#include <functional>
#include <optional>

namespace vq {

// The tape's scroll bar repaints only when what it draws changed: a line
// added to a long tape moves its range and then its value, yet its slider
// stays at its least length at the bottom, drawn as it was.
class TapeScrollBar : public QScrollBar {
public:
    explicit TapeScrollBar(QWidget* parent = nullptr) : QScrollBar(Qt::Vertical, parent) {}

    // While held, a change of range or value is only noted: the range moves
    // the slider up a step before the value takes it back. The last release
    // draws the bar once if its slider moved.
    class Hold {
    public:
        explicit Hold(TapeScrollBar& bar) : bar_(bar) { ++bar_.held_; }
        ~Hold() { bar_.release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TapeScrollBar& bar_;
    };

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect slider;
        QStyle::State state;
        QStyle::SubControls active;
        bool atMinimum = false, atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    bool looksPainted() const { return painted_ && look() == *painted_; }
    void release();

    std::optional<Look> painted_;
    int held_ = 0;
    bool changed_ = false;
};

class TapeEdit : public QPlainTextEdit {
public:
    explicit TapeEdit(QWidget* parent = nullptr);

    TapeScrollBar& scrollBar() const { return *bar_; }

    // Whether the model is editing the tape now; unset means never.
    std::function<bool()> editing;
    // The whole lines the viewport shows at once: a page for Page Up and Down.
    int linesShown() const;

    // An input method only while the model is editing the tape: what it
    // composes (a dead key and a letter) is typed in as keys. Otherwise the
    // keys are the model's as they are (see KeysOnlyLineEdit).
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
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
    // Each character as a key, for the model; a line break as Enter.
    void typeKeys(const QString& text);

    TapeScrollBar* bar_;
};

}  // namespace vq
