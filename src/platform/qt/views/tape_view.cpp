#include "platform/qt/views/tape_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace vq {

TapeScrollBar::Look TapeScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this), option.state,
            option.activeSubControls, option.sliderPosition <= option.minimum, option.sliderPosition >= option.maximum};
}

void TapeScrollBar::sliderChange(SliderChange change) {
    if (held_) {
        changed_ = true;
        return;
    }
    if (!looksPainted()) QScrollBar::sliderChange(change);
}

void TapeScrollBar::release() {
    if (--held_ > 0 || !std::exchange(changed_, false)) return;
    if (!looksPainted()) update();
}

void TapeScrollBar::paintEvent(QPaintEvent* event) {
    painted_ = look();
    QScrollBar::paintEvent(event);
}

TapeEdit::TapeEdit(QWidget* parent) : QPlainTextEdit(parent), bar_(new TapeScrollBar) {
    setVerticalScrollBar(bar_);
    setReadOnly(true);
    // Read-only, yet with a caret and mouse selection like a locked edit box.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The view refuses drops and swallows the middle button on every widget it
// watches; the tape takes both back, after the view has set it up, and lets
// only text through, as keys.
void TapeEdit::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    viewport()->setAcceptDrops(true);
    // Installed last, so it sees the viewport's mouse before the view does.
    viewport()->installEventFilter(this);
}

bool TapeEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport()) return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::MiddleButton || !takesText()) return false;
    if (type == QEvent::MouseButtonRelease) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) typeIn(clipboard->text(QClipboard::Selection), mouse->position().toPoint());
    }
    return true;
}

// The model has already selected the clicked word and its blanks, or the
// re-entered line; Qt's own word selection would overwrite it.
void TapeEdit::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// A read-only text view zooms its font with Ctrl and the wheel, which would
// cut the tape's lines at the left; Ctrl with the wheel does nothing here.
void TapeEdit::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

QVariant TapeEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return takesText();
    return QPlainTextEdit::inputMethodQuery(query);
}

void TapeEdit::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    typeKeys(event->commitString());
}

int TapeEdit::linesShown() const {
    const QTextBlock first = document()->firstBlock();
    const qreal line = first.isValid() ? blockBoundingRect(first).height() : fontMetrics().height();
    return std::max(1, int(viewport()->height() / std::max<qreal>(1, line)));
}

// Nothing goes into the widget by itself: text comes in as keys.
bool TapeEdit::canInsertFromMimeData(const QMimeData* /*source*/) const { return false; }

void TapeEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (takesText() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TapeEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (takesText() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TapeEdit::dropEvent(QDropEvent* event) {
    if (!takesText() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Copied, never moved: the source keeps its text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    typeIn(event->mimeData()->text(), event->position().toPoint());
}

void TapeEdit::typeIn(const QString& text, const QPoint& at) {
    // The caret goes where the text was let go; the view reads it back
    // into the model.
    setTextCursor(cursorForPosition(at));
    typeKeys(text);
}

void TapeEdit::typeKeys(const QString& text) {
    const auto send = [this](int key, const QString& typed) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(this, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(this, &release);
    };
    for (qsizetype i = 0; i < text.size() && takesText(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // CR LF, or a lone CR or LF, is one line break: Enter.
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            send(Qt::Key_Return, QStringLiteral("\r"));
        } else if (ch.unicode() >= 32) {
            send(0, QString(ch));
        }
    }
}

}  // namespace vq
