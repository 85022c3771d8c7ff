#include "platform/qt/views/control_mirror.h"

#include "platform/qt/views/tape_view.h"

#include "platform/qt/views/text_mirror.h"
#include "platform/qt/views/view_metrics.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace vq {

QColor colorOf(Color c) { return QColor(QRgb(c)); }

namespace {

Qt::Alignment horizontal(Align align) {
    switch (align) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Active and inactive only: a disabled control keeps the greyed look.
void setRole(QPalette& pal, QPalette::ColorRole role, Color color) {
    pal.setColor(QPalette::Active, role, colorOf(color));
    pal.setColor(QPalette::Inactive, role, colorOf(color));
}

// A line edit and a text view lay out their empty text as they are built, in
// the application's font and then in the one they inherit: built under their
// own, they never load the application font's face (a fontconfig alias, which
// costs a search of every installed font besides), which the window never
// shows. Their font is set before any text is laid out in it.
template <class Edit>
Edit* builtInOwnFont(QWidget* parent, const QFont& font) {
    const QFont application = QGuiApplication::font();
    // The application object's own setFont would tell every widget.
    QGuiApplication::setFont(font);
    QWidget holder;
    auto* edit = new Edit(&holder);
    edit->setFont(font);
    edit->setParent(parent);
    QGuiApplication::setFont(application);
    return edit;
}

// Every key goes to the model as a key (FormView). A text widget still tells
// an input method it takes text, whatever the widget's attribute says; the
// compose method would then swallow a dead key and the key after it,
// composed into text that never reaches the model, and it reads the whole
// compose table for that at the first key.
class KeysOnlyLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled) return false;
        return QLineEdit::inputMethodQuery(query);
    }
};

// The selection of a text box is written again after the text, which moved
// the caret; otherwise only when it differs from the one shown.
class TextBoxMirror : public ControlMirror {
protected:
    TextBoxMirror(TextBox& box, MirrorHost& host) : ControlMirror(box, host), box_(box) {}

    void setColors(QPalette& pal, Color fore, Color back) const override {
        setRole(pal, QPalette::Base, back);
        setRole(pal, QPalette::Text, fore);
    }

    template <typename Apply>
    void syncSelection(bool textChanged, Apply&& apply) {
        if (!textChanged && box_.selectionRevision() == selRevision_) return;
        selRevision_ = box_.selectionRevision();
        const int anchor = box_.anchorPos(), caret = box_.caretPos();
        write(textChanged, std::tie(anchor_, caret_), std::tuple(anchor, caret), [&] { apply(anchor, caret); });
    }

    // A selection made with the mouse goes back to the model, with the end
    // the caret is at, so Shift with a caret key extends it from the other.
    void readBack(int anchor, int caret) {
        if (anchor == box_.anchorPos() && caret == box_.caretPos()) return;
        box_.select(anchor, caret);
        anchor_ = box_.anchorPos();
        caret_ = box_.caretPos();
        selRevision_ = box_.selectionRevision();
    }
    bool echo() const { return host().busy() || fresh(); }

    TextBox& box_;
    std::uint64_t revision_ = 0, selRevision_ = 0;
    int anchor_ = -1, caret_ = -1;
};

class MultiLineMirror : public TextBoxMirror {
public:
    MultiLineMirror(TextBox& box, QWidget* parent, MirrorHost& host) : TextBoxMirror(box, host) {
        // While the fonts are found and the rest of the window is built.
        text_.prepare(box.Text());
        edit_ = builtInOwnFont<TapeEdit>(parent, host.font(box.Font));
        edit_->editing = [&box] { return !box.Locked; };
        edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, edit_, [this] { readBackSelection(); });
        QObject::connect(edit_, &QPlainTextEdit::selectionChanged, edit_, [this] { readBackSelection(); });
        setWidget(edit_);
    }

protected:
    void syncKind(bool fresh, bool) override {
        const TapeScrollBar::Hold hold(edit_->scrollBar());
        const int style = int(box_.Alignment) | int(box_.ScrollBars) << 2;
        write(fresh, style_, style, [&] {
            QTextOption option = edit_->document()->defaultTextOption();
            option.setAlignment(horizontal(box_.Alignment));
            edit_->document()->setDefaultTextOption(option);
            edit_->setVerticalScrollBarPolicy(box_.ScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        });
        if (fresh) settleSize(*edit_);
        // Whether an input method may compose into the tape follows the edit
        // mode; the input method asks again only when told.
        write(fresh, editing_, !box_.Locked, [&] {
            if (edit_->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        });
        const bool textChanged = write(fresh, revision_, box_.revision(), [&] { text_.render(box_, *edit_, fresh); });
        box_.linesPerPage = edit_->linesShown();
        syncSelection(textChanged, [&](int anchor, int caret) {
            QTextCursor cursor(edit_->document());
            cursor.setPosition(int(screenPosition(box_.Text(), text_.pairs(), anchor)));
            cursor.setPosition(int(screenPosition(box_.Text(), text_.pairs(), caret)), QTextCursor::KeepAnchor);
            // A page key moves the view with the caret, by its lines.
            QScrollBar* bar = edit_->verticalScrollBar();
            const int top = bar->value();
            edit_->setTextCursor(cursor);
            if (const int lines = box_.takePageScroll()) bar->setValue(top + lines);
            edit_->ensureCursorVisible();
        });
    }

private:
    // A plain text layout gives every line of its text a line layout of its
    // own, kept for good, when its width is set (from the edit's resize
    // events) and when its first line is first laid out after that (it
    // looks for the widest line again). A size set before the window shows
    // is told at the show, after the day's tape went in: both done now,
    // while the edit is still empty, they cost nothing, and a line of the
    // tape gets its layout when it is drawn.
    static void settleSize(QPlainTextEdit& edit) {
        for (QWidget* w : {static_cast<QWidget*>(&edit), edit.viewport()}) {
            if (!w->testAttribute(Qt::WA_PendingResizeEvent)) continue;
            QResizeEvent event(w->size(), QSize());
            QCoreApplication::sendEvent(w, &event);
            w->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
        edit.document()->documentLayout()->blockBoundingRect(edit.document()->firstBlock());
    }

    void readBackSelection() {
        if (echo()) return;
        const QTextCursor cursor = edit_->textCursor();
        readBack(int(programPosition(box_.Text(), cursor.anchor())),
                 int(programPosition(box_.Text(), cursor.position())));
    }

    TapeEdit* edit_;
    TextMirror text_;
    bool editing_ = false;
};

// Out of sight (the hidden entry field), a line edit is read by a screen
// reader alone: while none listens, its text and selection wait for one to
// start, and a typed digit lays out no text nobody sees.
class LineMirror : public TextBoxMirror, private QAccessible::ActivationObserver {
public:
    LineMirror(TextBox& box, QWidget* parent, MirrorHost& host) : TextBoxMirror(box, host) {
        line_ = builtInOwnFont<KeysOnlyLineEdit>(parent, host.font(box.Font));
        line_->setContextMenuPolicy(Qt::NoContextMenu);
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] { readBackSelection(); });
        QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { readBackSelection(); });
        setWidget(line_);
        QAccessible::installActivationObserver(this);
    }
    ~LineMirror() override { QAccessible::removeActivationObserver(this); }

protected:
    void syncKind(bool fresh, bool) override {
        const int style = int(box_.Alignment) | int(box_.ScrollBars) << 2 | int(box_.Locked) << 3;
        write(fresh, style_, style, [&] {
            line_->setAlignment(horizontal(box_.Alignment) | Qt::AlignVCenter);
            // Only what a screen reader is told: the model refuses the typing.
            line_->setReadOnly(box_.Locked);
        });
        // Not even the first text: the entry field is out of sight from
        // the start, and its layout would only delay the first frame.
        if (!unseen()) syncText(fresh);
    }

private:
    bool unseen() const { return !listening_ && !line_->geometry().intersects(line_->parentWidget()->rect()); }
    void syncText(bool fresh) {
        const bool textChanged = write(fresh, revision_, box_.revision(), [&] { line_->setText(box_.Text()); });
        syncSelection(textChanged, [&](int anchor, int caret) {
            if (anchor != caret)
                line_->setSelection(anchor, caret - anchor);  // the caret ends at anchor + length
            else
                line_->setCursorPosition(caret);
        });
    }
    void accessibilityActiveChanged(bool active) override {
        listening_ = active;
        if (!active || catchingUp_) return;
        catchingUp_ = true;
        syncText(false);
        catchingUp_ = false;
    }

    void readBackSelection() {
        if (echo() || catchingUp_) return;
        const int caret = line_->cursorPosition();
        if (!line_->hasSelectedText()) {
            readBack(caret, caret);
            return;
        }
        const int start = line_->selectionStart(), end = line_->selectionEnd();
        readBack(caret == start ? end : start, caret);
    }

    QLineEdit* line_;
    bool listening_ = QAccessible::isActive();  // a screen reader, as Qt last told
    bool catchingUp_ = false;                   // writing what waited: the widget's signals are its echo
};

// Whether a text is narrower than `room` without laying it out: every
// character the font's own, each at most its widest glyph and a quarter more
// (hinting and a made-up bold widen a glyph). Most captions of a display are
// far narrower than it, and are not shaped twice, to measure and to draw.
bool surelyNarrower(const QFontMetrics& metrics, const QString& text, int room) {
    const int widest = metrics.maxWidth();
    if (widest <= 0 || text.size() * (widest + widest / 4 + 2) > room) return false;
    return std::all_of(text.begin(), text.end(), [&](QChar ch) { return metrics.inFont(ch); });
}

// A label's caption change repaints its contents alone, which its border lies
// around: the style leaves out a border such a paint would clip away whole.
//
// A label that goes back to a look it showed before (a caption and colours:
// a blink, a caption that takes turns with another) copies the pixels it
// drew then instead of laying out its text again. A look is kept from its
// second showing on, so a display whose value changes with every key keeps
// nothing, and only over a plain fill of the label's own background colour,
// where the copy is the very pixels a fresh paint would give.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);
    bool paintingInside() const { return inside_; }
    // After a sync: the look shown now is kept if it was shown before.
    void keepLook();
    int looksKept() const { return int(kept_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override {
        // Either changes the pixels of every look.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::LayoutDirectionChange) {
            kept_.clear();
            seen_.clear();
            lastText_.clear();
            lastSize_ = QSize();
        }
        QLabel::changeEvent(event);
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::ActivationChange:
        case QEvent::EnabledChange:
        case QEvent::PaletteChange: coverIfKept(lookNow()); break;
        default: break;
        }
    }

private:
    struct Look {
        QString text;
        QSize size;
        qint64 palette = 0;
        int state = 0;  // colour group, frame, alignment, access key, pixel ratio
        bool operator==(const Look&) const = default;
    };
    struct Kept {
        Look look;
        QPixmap pixels;
    };
    std::optional<Look> lookNow() const;
    // A kept look covers every pixel of the label: while one is shown, Qt
    // need not paint the window beneath it first (and every sibling that
    // overlaps it, to find out which do).
    void coverIfKept(const std::optional<Look>& now);

    std::vector<Kept> kept_;
    std::vector<Look> seen_;  // shown once, not kept yet
    QString lastText_;        // at the last keepLook
    qint64 lastPalette_ = 0;
    QSize lastSize_;
    bool inside_ = false;
    bool keeping_ = false;  // drawing a look to keep: the paint is QLabel's own
};

class InsideOnlyStyle : public QProxyStyle {
public:
    InsideOnlyStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ShapedFrame)
            if (const auto* label = dynamic_cast<const CaptionLabel*>(widget); label && label->paintingInside()) return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    static auto* const style = [] {
        auto* made = new InsideOnlyStyle;
        made->setParent(qApp);
        return made;
    }();
    setStyle(style);
}

// The look shown now, when a kept copy of it would be exact: the label's
// background (its own fill, or its parent's seen through it) one solid
// colour, that of its own palette, with no sibling drawn beneath it.
std::optional<CaptionLabel::Look> CaptionLabel::lookNow() const {
    const qreal ratio = devicePixelRatioF();
    if (size().isEmpty() || ratio != std::round(ratio) || textFormat() != Qt::PlainText) return std::nullopt;
    const QWidget* filler = this;
    if (!autoFillBackground()) {
        filler = parentWidget();
        if (!filler || !filler->autoFillBackground()) return std::nullopt;
    }
    const QBrush& fill = filler->palette().brush(filler->backgroundRole());
    if (fill.style() != Qt::SolidPattern || fill.color() != palette().color(backgroundRole())) return std::nullopt;
    if (filler != this) {
        const QRect place = geometry();
        for (const QObject* child : filler->children()) {
            if (child == this) break;
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling && sibling->isVisible() && sibling->geometry().intersects(place)) return std::nullopt;
        }
    }
    const int group = !isEnabled() ? 2 : isActiveWindow() ? 0 : 1;
    const int state = group | (buddy() ? 4 : 0) | int(alignment()) << 3 | frameStyle() << 16 |
                      (lineWidth() & 0xF) << 24 | int(ratio) << 28;
    return Look{text(), size(), palette().cacheKey(), state};
}

void CaptionLabel::keepLook() {
    // Most syncs change neither; the whole look is dearer to take.
    if (text() == lastText_ && palette().cacheKey() == lastPalette_ && size() == lastSize_) return;
    lastText_ = text();
    lastPalette_ = palette().cacheKey();
    lastSize_ = size();
    std::optional<Look> now = lookNow();
    coverIfKept(now);
    if (!now) return;
    for (const Kept& k : kept_)
        if (k.look == *now) return;
    const auto seen = std::find(seen_.begin(), seen_.end(), *now);
    if (seen == seen_.end()) {
        if (seen_.size() >= 8) seen_.erase(seen_.begin());
        seen_.push_back(*now);
        return;
    }
    seen_.erase(seen);
    const qreal ratio = devicePixelRatioF();
    QPixmap pixels(size() * ratio);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(palette().color(backgroundRole()));
    keeping_ = true;
    render(&pixels, QPoint(), QRegion(), {});
    keeping_ = false;
    if (kept_.size() >= 8) kept_.erase(kept_.begin());
    kept_.push_back({*now, std::move(pixels)});
    coverIfKept(now);
}

void CaptionLabel::coverIfKept(const std::optional<Look>& now) {
    bool covers = false;
    if (now && palette().color(backgroundRole()).alpha() == 255)
        covers = std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.look == *now; });
    if (covers != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (!keeping_ && !kept_.empty())
        if (const std::optional<Look> now = lookNow())
            for (const Kept& k : kept_)
                if (k.look == *now) {
                    QPainter(this).drawPixmap(0, 0, k.pixels);
                    return;
                }
    // Told it covers itself, for a look that changed since without a sync:
    // its background, as Qt would have painted it.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter(this).fillRect(event->rect(), palette().brush(backgroundRole()));
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    inside_ = !keeping_ && contentsRect().contains(event->rect());
    QLabel::paintEvent(event);
    inside_ = false;
}

class LabelMirror : public ControlMirror {
public:
    LabelMirror(Label& label, QWidget* parent, MirrorHost& host) : ControlMirror(label, host), label_(label) {
        q_ = new CaptionLabel(parent);
        q_->setTextFormat(Qt::PlainText);
        setWidget(q_);
    }

protected:
    bool placesItself() const override { return label_.AutoSize; }
    void setColors(QPalette& pal, Color fore, Color back) const override {
        setRole(pal, QPalette::Window, back);
        setRole(pal, QPalette::WindowText, fore);
    }
    void syncKind(bool fresh, bool relayout) override {
        const int style = int(label_.Border) | int(label_.Alignment) << 1 | int(label_.BackTransparent) << 3 |
                          int(label_.AutoSize) << 4;
        if (write(fresh, style_, style, [&] {
                q_->setFrameStyle(label_.Border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
                q_->setLineWidth(1);
                q_->setAlignment(horizontal(label_.Alignment) | Qt::AlignVCenter);
                q_->setAutoFillBackground(!label_.BackTransparent);
                q_->setWordWrap(!label_.AutoSize && !label_.Fitted);
            }))
            relayout = true;
        if (label_.Fitted) {
            if ((!fresh && !relayout && caption_ == label_.Caption())) return;
            caption_ = label_.Caption();
            fitDisplay();
            return;
        }
        // A new font or look makes every size measured before stale.
        if (relayout) sizes_.clear();
        const bool recaptioned = write(fresh, caption_, label_.Caption(), [&] { setCaption(label_.Caption()); });
        if (label_.AutoSize) {
            if (relayout || recaptioned) {
                fitSize();
                label_.Width = host().tw(q_->width());
                label_.Height = host().tw(q_->height());
                host().wrote();
            }
            if (fresh || rescaled() || label_.Left != left_ || label_.Top != top_) {
                q_->move(host().px(label_.Left), host().px(label_.Top));
                host().wrote();
            }
            left_ = label_.Left;
            top_ = label_.Top;
            width_ = label_.Width;
            height_ = label_.Height;
        }
        q_->keepLook();
    }

private:
    // An auto-sized label measures each caption once: its size is its
    // text's layout, which a caption shown again need not redo.
    void fitSize() {
        for (const auto& [caption, size] : sizes_)
            if (caption == caption_) {
                q_->resize(size);
                return;
            }
        q_->adjustSize();
        if (sizes_.size() >= 8) sizes_.erase(sizes_.begin());
        sizes_.emplace_back(caption_, q_->size());
    }

    // A label draws its caption's access key underlined only with a buddy:
    // the control the key reaches. The model runs the key itself.
    void setCaption(const QString& caption) {
        QWidget* buddy = nullptr;
        if (caption.contains(QLatin1Char('&'))) {
            buddy = host().widgetAfter(label_);
            if (!buddy) buddy = q_->parentWidget();
        }
        q_->setBuddy(buddy);
        q_->setText(caption);
    }

    // A display shows its value on one line, whole: in its design font when
    // it fits, else in the largest smaller size down to two thirds of it,
    // else the shorter form the model gives, the same way.
    void fitDisplay() {
        const QFont& design = host().font(label_.Font);
        const int room = q_->contentsRect().width() - 2 * std::max(0, q_->margin()) - 2;
        const auto fits = [&](const QFont& font, const QString& text) {
            const QFontMetrics metrics(font);
            return surelyNarrower(metrics, text, room) || metrics.horizontalAdvance(text) <= room;
        };
        const auto largestFitting = [&](const QString& text) -> std::optional<QFont> {
            if (fits(design, text)) return design;
            QFont smaller = design;
            const double size = design.pointSizeF() > 0 ? design.pointSizeF() : design.pixelSize();
            const bool points = design.pointSizeF() > 0;
            for (double s = size - 0.5; s >= size * 2 / 3 - 1e-9; s -= 0.5) {
                if (points)
                    smaller.setPointSizeF(s);
                else
                    smaller.setPixelSize(int(s));
                if (fits(smaller, text)) return smaller;
            }
            return std::nullopt;
        };
        QString shown = label_.Caption();
        std::optional<QFont> font = largestFitting(shown);
        if (!font) {
            shown = label_.Fitted(shown);
            font = largestFitting(shown);
            if (!font) {
                // Narrower than any fitted form: the smallest size, right-aligned, keeps the digits that matter.
                font = design;
                if (design.pointSizeF() > 0) font->setPointSizeF(design.pointSizeF() * 2 / 3);
            }
        }
        if (q_->font() != *font) {
            q_->setFont(*font);
            host().wrote();
        }
        if (q_->text() != shown) {
            q_->setText(shown);
            host().wrote();
        }
    }

    Label& label_;
    CaptionLabel* q_;
    std::vector<std::pair<QString, QSize>> sizes_;  // by caption, in the font and look of now
};

// A keypad key draws a change of its pressed look no sooner than a frame
// after it: a key typed and released within the frame draws nothing, one
// held longer shows pressed from the next frame on, and its release shows
// at once. isDown() is the state at every moment.
class KeyButton : public QPushButton {
public:
    explicit KeyButton(QWidget* parent) : QPushButton(parent) {
        frame_.setSingleShot(true);
        frame_.setInterval(16);
        QObject::connect(&frame_, &QTimer::timeout, this, [this] {
            if (isDown() != paintedDown_) update();
        });
    }
    void showDown(bool down) {
        if (down == isDown()) return;
        const bool live = updatesEnabled();
        if (live) setAttribute(Qt::WA_UpdatesDisabled, true);
        setDown(down);
        if (live) setAttribute(Qt::WA_UpdatesDisabled, false);
        if (down == paintedDown_)
            frame_.stop();
        else if (down)
            frame_.start();
        else
            update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        paintedDown_ = isDown();
        QPushButton::paintEvent(event);
    }

private:
    QTimer frame_;
    bool paintedDown_ = false;
};

// A keypad key and a command button: a push button, its caption fitted.
class PushButtonMirror : public ControlMirror {
protected:
    PushButtonMirror(Control& control, QPushButton* button, MirrorHost& host)
        : ControlMirror(control, host), button_(button) {
        button_->setAutoDefault(false);
        setWidget(button_);
    }
    void setColors(QPalette& pal, Color fore, Color back) const override {
        setRole(pal, QPalette::Button, back);
        setRole(pal, QPalette::ButtonText, fore);
    }

    QPushButton* button_;
};

// A keypad key shows the model's state only: pressed while its Value is 1.
class PushKeyMirror : public PushButtonMirror {
public:
    PushKeyMirror(PushKey& key, QWidget* parent, MirrorHost& host) : PushKeyMirror(key, new KeyButton(parent), host) {}

protected:
    void syncKind(bool fresh, bool relayout) override {
        fitCaption(button_, key_.Caption, relayout);
        write(fresh, value_, key_.Value, [&] { keyButton_->showDown(key_.Value == 1); });
    }

private:
    PushKeyMirror(PushKey& key, KeyButton* button, MirrorHost& host)
        : PushButtonMirror(key, button, host), key_(key), keyButton_(button) {}

    PushKey& key_;
    KeyButton* keyButton_;
};

class CommandButtonMirror : public PushButtonMirror {
public:
    CommandButtonMirror(CommandButton& command, QWidget* parent, MirrorHost& host)
        : PushButtonMirror(command, new QPushButton(parent), host), command_(command) {}

protected:
    void syncKind(bool fresh, bool relayout) override {
        fitCaption(button_, command_.Caption, relayout);
        write(fresh, value_, int(command_.Default), [&] { button_->setDefault(command_.Default); });
    }

private:
    CommandButton& command_;
};

void setWindowColors(QPalette& pal, Color fore, Color back) {
    setRole(pal, QPalette::Window, back);
    setRole(pal, QPalette::WindowText, fore);
}

class FrameMirror : public ControlMirror {
public:
    FrameMirror(Frame& frame, QWidget* parent, MirrorHost& host) : ControlMirror(frame, host), frame_(frame) {
        if (!frame.Caption.isEmpty()) {
            box_ = new QGroupBox(parent);
            setWidget(box_);
            return;
        }
        auto* plain = new QFrame(parent);
        plain->setFrameStyle(QFrame::Box | QFrame::Sunken);
        plain->setAutoFillBackground(true);
        setWidget(plain);
    }

protected:
    void setColors(QPalette& pal, Color fore, Color back) const override { setWindowColors(pal, fore, back); }
    void syncKind(bool fresh, bool) override {
        if (box_) write(fresh, caption_, frame_.Caption, [&] { box_->setTitle(frame_.Caption); });
    }

private:
    Frame& frame_;
    QGroupBox* box_ = nullptr;
};

// An option or a tick: a Qt button of kind W on the window's colours, its
// caption written as it is.
template <class W>
class CheckableMirror : public ControlMirror {
protected:
    CheckableMirror(Control& control, QWidget* parent, MirrorHost& host)
        : ControlMirror(control, host), button_(new W(parent)) {
        setWidget(button_);
    }
    void setColors(QPalette& pal, Color fore, Color back) const override { setWindowColors(pal, fore, back); }
    void syncCaption(bool fresh, const QString& caption) {
        write(fresh, caption_, caption, [&] { button_->setText(caption); });
    }

    W* button_;
};

class OptionMirror : public CheckableMirror<QRadioButton> {
public:
    OptionMirror(OptionButton& option, QWidget* parent, MirrorHost& host)
        : CheckableMirror(option, parent, host), option_(option) {}

protected:
    void syncKind(bool fresh, bool) override {
        syncCaption(fresh, option_.Caption);
        // The model decides which option of a group is on; Qt's exclusive
        // group would refuse to turn its last one off. It stays exclusive
        // between writes, which makes a screen reader say "radio button".
        write(fresh, value_, int(option_.Value), [&] {
            button_->setAutoExclusive(false);
            button_->setChecked(option_.Value);
            button_->setAutoExclusive(true);
        });
    }

private:
    OptionButton& option_;
};

class TickMirror : public CheckableMirror<QCheckBox> {
public:
    TickMirror(TickBox& tick, QWidget* parent, MirrorHost& host) : CheckableMirror(tick, parent, host), tick_(tick) {}

protected:
    void syncKind(bool fresh, bool) override {
        syncCaption(fresh, tick_.Caption);
        write(fresh, value_, tick_.Value, [&] {
            button_->setTristate(tick_.Value == 2);
            button_->setCheckState(tick_.Value == 1   ? Qt::Checked
                                   : tick_.Value == 2 ? Qt::PartiallyChecked
                                                      : Qt::Unchecked);
        });
    }

private:
    TickBox& tick_;
};

// A list that tells when its popup opens and closes, by the keyboard, the
// mouse or the program.
class PopupCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void(bool open)> popped;
    void showPopup() override {
        // The style draws the popup's items in a menu's colours, the
        // desktop's, where the list itself sets none: it sets the list's.
        view()->window()->setPalette(palette());
        view()->setPalette(palette());
        QComboBox::showPopup();
        if (popped) popped(true);
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (popped) popped(false);
    }
};

class DropDownMirror : public ControlMirror {
public:
    DropDownMirror(DropDown& drop, QWidget* parent, MirrorHost& host)
        : ControlMirror(drop, host), drop_(drop), list_(new PopupCombo(parent)) {
        list_->popped = [this](bool open) {
            dropped_ = open;
            if (!this->host().busy()) drop_.DroppedDown = open;
        };
        QObject::connect(list_, &QComboBox::activated, list_, [this](int index) {
            if (this->host().busy()) return;
            drop_.ListIndex = index;
            value_ = index;
            if (drop_.Click) drop_.Click();
            this->host().userChanged();
        });
        setWidget(list_);
    }

protected:
    void setColors(QPalette& pal, Color fore, Color back) const override {
        setRole(pal, QPalette::Base, back);
        setRole(pal, QPalette::Text, fore);
        // A closed list is drawn as a button.
        setRole(pal, QPalette::Button, back);
        setRole(pal, QPalette::ButtonText, fore);
    }
    void syncKind(bool fresh, bool) override {
        write(fresh, list_shown_, drop_.List, [&] {
            list_->clear();
            list_->addItems(drop_.List);
            value_ = -2;  // a new list shows no index yet
        });
        write(false, value_, drop_.ListIndex, [&] { list_->setCurrentIndex(drop_.ListIndex); });
        if (dropped_ != drop_.DroppedDown && list_->isVisible()) {
            if (drop_.DroppedDown)
                list_->showPopup();
            else
                list_->hidePopup();
            host().wrote();
        }
        drop_.DroppedDown = dropped_;
    }

private:
    DropDown& drop_;
    PopupCombo* list_;
    QStringList list_shown_;
    bool dropped_ = false;
};

class ListBoxMirror : public ControlMirror {
public:
    ListBoxMirror(ListBox& box, QWidget* parent, MirrorHost& host)
        : ControlMirror(box, host), box_(box), list_(new QListWidget(parent)) {
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setUniformItemSizes(true);
        QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
            if (this->host().busy() || row < 0) return;
            value_ = row;
            box_.choose(row);
            this->host().userChanged();
        });
        setWidget(list_);
    }

protected:
    void setColors(QPalette& pal, Color fore, Color back) const override {
        setRole(pal, QPalette::Base, back);
        setRole(pal, QPalette::Text, fore);
    }
    void syncKind(bool fresh, bool) override {
        write(fresh, shown_, box_.List, [&] {
            list_->clear();
            list_->addItems(box_.List);
            value_ = -2;  // a new list shows no choice yet
        });
        write(false, value_, box_.ListIndex, [&] {
            list_->setCurrentRow(box_.ListIndex);
            if (QListWidgetItem* item = list_->currentItem()) list_->scrollToItem(item);
        });
    }

private:
    ListBox& box_;
    QListWidget* list_;
    QStringList shown_;
};

}  // namespace

std::unique_ptr<ControlMirror> ControlMirror::make(Control& c, QWidget* parent, MirrorHost& host) {
    switch (c.kind()) {
    case Control::Kind::TextBox: {
        auto& box = static_cast<TextBox&>(c);
        if (box.MultiLine) return std::make_unique<MultiLineMirror>(box, parent, host);
        return std::make_unique<LineMirror>(box, parent, host);
    }
    case Control::Kind::Label: return std::make_unique<LabelMirror>(static_cast<Label&>(c), parent, host);
    case Control::Kind::PushKey: return std::make_unique<PushKeyMirror>(static_cast<PushKey&>(c), parent, host);
    case Control::Kind::CommandButton:
        return std::make_unique<CommandButtonMirror>(static_cast<CommandButton&>(c), parent, host);
    case Control::Kind::Frame: return std::make_unique<FrameMirror>(static_cast<Frame&>(c), parent, host);
    case Control::Kind::OptionButton:
        return std::make_unique<OptionMirror>(static_cast<OptionButton&>(c), parent, host);
    case Control::Kind::TickBox: return std::make_unique<TickMirror>(static_cast<TickBox&>(c), parent, host);
    case Control::Kind::DropDown: return std::make_unique<DropDownMirror>(static_cast<DropDown&>(c), parent, host);
    case Control::Kind::ListBox: return std::make_unique<ListBoxMirror>(static_cast<ListBox&>(c), parent, host);
    }
    return nullptr;
}

// The style caches what it draws by the palette's cache key, and every
// palette a widget resolves from its parent gets a key of its own: a dialog
// opened again would draw its buttons and lists afresh. A palette with every
// brush set is taken whole, key and all, so the widgets of one kind and
// colours share one, across windows and openings.
const QPalette& ControlMirror::sharedPalette(const QPalette& inherited, const Control& c) const {
    struct Key {
        int kind;
        Color fore, back;
        QRgb window;
        qint64 application;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        QPalette palette;
    };
    static std::vector<Entry> shared;
    const Key key{int(c.kind()), c.ForeColor, c.BackColor, inherited.color(QPalette::Window).rgba(),
                  QGuiApplication::palette().cacheKey()};
    for (const Entry& e : shared)
        if (e.key == key) return e.palette;
    QPalette full = inherited;
    for (int group = 0; group < int(QPalette::NColorGroups); ++group)
        for (int role = 0; role < int(QPalette::NColorRoles); ++role)
            full.setBrush(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                          inherited.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    setColors(full, c.ForeColor, c.BackColor);
    return shared.emplace_back(Entry{key, full}).palette;
}

void ControlMirror::sync() {
    Control& c = control_;
    QWidget* w = widget_;
    const bool fresh = fresh_;
    rescaling_ = std::exchange(rescale_, false);
    bool relayout = false;  // a caption to fit again
    if (!placesItself() &&
        write(fresh || rescaling_, std::tie(left_, top_, width_, height_), std::tuple(c.Left, c.Top, c.Width, c.Height),
              [&] { w->setGeometry(host_.px(c.Left), host_.px(c.Top), host_.px(c.Width), host_.px(c.Height)); }))
        relayout = true;
    write(fresh, enabled_, c.Enabled, [&] { w->setEnabled(c.Enabled); });
    if (write(fresh || rescaling_, font_, c.Font, [&] { w->setFont(host_.font(c.Font)); })) relayout = true;
    write(fresh, std::tie(fore_, back_), std::tuple(c.ForeColor, c.BackColor),
          [&] { w->setPalette(sharedPalette(w->palette(), c)); });
    const QString& description = c.AccessibleDescription.isEmpty() ? c.ToolTipText : c.AccessibleDescription;
    write(fresh, std::tie(toolTip_, accessibleDescription_), std::tie(c.ToolTipText, description), [&] {
        w->setToolTip(c.ToolTipText);
        const QString said = description.trimmed();
        if (said != w->accessibleDescription()) w->setAccessibleDescription(said);
    });
    const QString name = host_.accessibleName(c);
    write(fresh, accessibleName_, name, [&] { w->setAccessibleName(name); });
    write(fresh, hand_, c.HandCursor, [&] {
        if (c.HandCursor)
            w->setCursor(Qt::PointingHandCursor);
        else
            w->unsetCursor();
    });
    syncKind(fresh, relayout);
    write(fresh, visible_, c.Visible, [&] { w->setVisible(c.Visible); });
    fresh_ = false;
    rescaling_ = false;
}

// The design's keys break their caption ("EN TER"). It is fitted again when
// it changed or the key's size or font did; only a text that differs is written.
void ControlMirror::fitCaption(QAbstractButton* button, const QString& caption, bool refit) {
    if (!fresh_ && !refit && caption == caption_) return;
    caption_ = caption;
    QString shown = caption;
    if (caption.contains(QLatin1Char(' '))) {
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(caption) > button->width() - 4 &&
            metrics.lineSpacing() * (QStringView(caption).count(QLatin1Char(' ')) + 1) <= button->height())
            shown.replace(QLatin1Char(' '), QLatin1Char('\n'));
    }
    if (button->text() != shown) {
        button->setText(shown);
        host_.wrote();
    }
}

}  // namespace vq
