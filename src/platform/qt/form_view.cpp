#include "platform/qt/form_view.h"

#include "platform/qt/key_map.h"
#include "platform/qt/tape_edit.h"
#include "platform/qt/view_metrics.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vq {

// The last rendered state of one control's widget. A fresh item has
// rendered nothing yet, so its first sync writes everything.
struct FormView::Item {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    bool fresh = true;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false, enabled = false, hand = false;
    Color fore = 0, back = 0;
    FontSpec font;
    QString toolTip;
    int style = 0;  // the kind's look: border, alignment, transparency, scroll bars
    QString caption;
    int value = 0;
    QStringList list;
    // Text boxes. A multi-line box remembers of the text it rendered only
    // its length, its CR LF pairs (each one line break on screen) and a copy
    // of its end: sharing the model's whole text would make every change of
    // a long tape copy it.
    std::uint64_t revision = 0, selRevision = 0;
    int selStart = -1, selLength = -1;
    qsizetype shownSize = 0;
    qsizetype pairs = 0;
    QString shownEnd;
};

// How much of a rendered text's end is kept: entries and totals change the
// last few lines of the tape.
constexpr qsizetype kKeptEnd = 256;

struct FormView::TimerItem {
    Timer* model = nullptr;
    QTimer* timer = nullptr;
    bool running = false;
    int interval = -1;
};

namespace {

Qt::Alignment horizontal(Align align) {
    switch (align) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

QColor colorOf(Color c) { return QColor(int((c >> 16) & 0xff), int((c >> 8) & 0xff), int(c & 0xff)); }

int mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

Qt::WindowFlags windowFlagsFor(const Form& form, bool modal) {
    if (modal)
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (form.MaxButton && !form.FixedSize) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// CR LF pairs wholly inside [from, to).
qsizetype countPairs(const QString& text, qsizetype from, qsizetype to) {
    const QChar* d = text.constData();
    qsizetype n = 0;
    for (qsizetype i = from; i + 1 < to; ++i) {
        if (d[i] == u'\r' && d[i + 1] == u'\n') {
            ++n;
            ++i;
        }
    }
    return n;
}

// A CR LF is one line break on screen, and so is a lone CR or LF.
QString screenText(QStringView text) {
    QString s = text.toString();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// A position in the program's text as a position on screen. The pairs are
// counted on the shorter side of the position: the caret mostly sits at
// the end of a long tape.
qsizetype screenPosition(const QString& text, qsizetype pairs, qsizetype pos) {
    const qsizetype n = text.size();
    pos = std::clamp<qsizetype>(pos, 0, n);
    if (pos > 0 && pos < n && text[pos - 1] == u'\r' && text[pos] == u'\n') --pos;
    const qsizetype before = pos > n / 2 ? pairs - countPairs(text, pos, n) : countPairs(text, 0, pos);
    return pos - before;
}

qsizetype programPosition(const QString& text, qsizetype screenPos) {
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (qsizetype s = 0; s < screenPos && pos < n; ++s)
        pos += (text[pos] == u'\r' && pos + 1 < n && text[pos + 1] == u'\n') ? 2 : 1;
    return pos;
}

}  // namespace

FormView::FormView(Form& form, WindowSystem& windows, QWidget* parent, bool modal)
    : QWidget(parent, windowFlagsFor(form, modal)), form_(form), windows_(windows),
      twipsPerPixel_(screenTwipsPerPixel()) {
    if (modal) setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAutoFillBackground(true);
    extraWidth_ = std::max(0, form.Width - form.ClientWidth);
    extraHeight_ = std::max(0, form.Height - form.ClientHeight);
    for (Control* c : form.controls()) ensureItem(*c);
    resize(px(form.ClientWidth), px(form.ClientHeight));
    if (form.FixedSize)
        setFixedSize(size());
    else if (!form.MaxButton)
        setFixedWidth(width());
    clientHeight_ = form.ClientHeight;
    formHeight_ = form.Height;
    // A main window that never placed itself is placed by the window
    // manager; a modal form goes where its model put it.
    left_ = modal ? form.Left : 0;
    top_ = modal ? form.Top : 0;
    if (modal) move(px(left_), px(top_));
    for (Timer* t : form.timers()) addTimer(*t);
}

// The form may be gone already: the widgets go first, and nothing they
// report on their way out reaches it.
FormView::~FormView() {
    dying_ = true;
    for (TimerItem& t : timers_) t.timer->stop();
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) delete child;
}

int FormView::px(int twips) const { return int(std::lround(twips / twipsPerPixel_)); }
int FormView::tw(int pixels) const { return int(std::lround(pixels * twipsPerPixel_)); }

QWidget* FormView::widgetFor(const Control& control) const {
    const Item* item = byControl_.value(&control, nullptr);
    return item ? item->widget : nullptr;
}

FormView::Item& FormView::ensureItem(Control& control) {
    if (Item* existing = byControl_.value(&control, nullptr)) return *existing;
    QWidget* parent = control.Container ? ensureItem(*control.Container).widget : this;
    Item& item = items_.emplace_back();
    item.control = &control;
    byControl_.insert(&control, &item);
    item.widget = createWidget(control, parent, item);
    watch(item.widget, item);
    // The widget's own parts (a scroll area's viewport and bars) belong to it.
    for (QWidget* part : item.widget->findChildren<QWidget*>()) watch(part, item);
    return item;
}

void FormView::watch(QWidget* widget, Item& item) {
    byObject_.insert(widget, &item);
    widget->installEventFilter(this);
    // Keys reach the model as keys; an input method would turn them into
    // text the model never sees.
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->setAcceptDrops(false);
    // Qt's focus follows the model's focus, set by the view alone.
    widget->setFocusPolicy(Qt::NoFocus);
}

QWidget* FormView::createWidget(Control& control, QWidget* parent, Item& item) {
    switch (control.kind()) {
    case Control::Kind::TextBox: {
        auto& box = static_cast<TextBox&>(control);
        if (box.MultiLine) {
            auto* edit = new TapeEdit(parent);
            edit->editing = [&box] { return !box.Locked; };
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            connect(edit, &QPlainTextEdit::cursorPositionChanged, this, [this, &item] { readBackSelection(item); });
            connect(edit, &QPlainTextEdit::selectionChanged, this, [this, &item] { readBackSelection(item); });
            return edit;
        }
        auto* line = new QLineEdit(parent);
        line->setContextMenuPolicy(Qt::NoContextMenu);
        connect(line, &QLineEdit::cursorPositionChanged, this, [this, &item] { readBackSelection(item); });
        connect(line, &QLineEdit::selectionChanged, this, [this, &item] { readBackSelection(item); });
        return line;
    }
    case Control::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Control::Kind::PushKey:
    case Control::Kind::CommandButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    case Control::Kind::Frame: {
        auto& frame = static_cast<Frame&>(control);
        if (!frame.Caption.isEmpty()) return new QGroupBox(parent);
        auto* plain = new QFrame(parent);
        plain->setFrameStyle(QFrame::Box | QFrame::Sunken);
        plain->setAutoFillBackground(true);
        return plain;
    }
    case Control::Kind::OptionButton: {
        auto* option = new QRadioButton(parent);
        // The model decides which option of a group is on.
        option->setAutoExclusive(false);
        return option;
    }
    case Control::Kind::TickBox: return new QCheckBox(parent);
    case Control::Kind::DropDown: {
        auto* list = new QComboBox(parent);
        connect(list, &QComboBox::activated, this, [this, &item](int index) {
            if (syncing_ || dying_) return;
            auto& drop = static_cast<DropDown&>(*item.control);
            drop.ListIndex = index;
            item.value = index;
            if (drop.Click) drop.Click();
            sync();
        });
        return list;
    }
    }
    return new QWidget(parent);
}

void FormView::addTimer(Timer& timer) {
    TimerItem& t = timers_.emplace_back();
    t.model = &timer;
    t.timer = new QTimer(this);
    connect(t.timer, &QTimer::timeout, this, [this, &t] { tick(t); });
    syncTimer(t);
}

void FormView::tick(TimerItem& t) {
    form_.timerTick(*t.model);
    sync();
}

void FormView::showForm() {
    form_.Visible = true;
    sync();
    show();
    shown_ = true;
    form_.resize();
    sync();
}

void FormView::closeByProgram() {
    closingByProgram_ = true;
    // Asked from inside the close box's own event: that event closes it.
    if (!inCloseEvent_) close();
}

// ---------------------------------------------------------------- sync

void FormView::sync() {
    if (syncing_ || dying_) return;
    syncing_ = true;
    syncWindow();
    for (Item& item : items_) syncItem(item);
    for (TimerItem& t : timers_) syncTimer(t);
    syncFocus();
    fresh_ = false;
    syncing_ = false;
    if (pendingResize_) {
        pendingResize_ = false;
        clientResized();
    }
}

void FormView::syncWindow() {
    write(fresh_, caption_, form_.Caption, [&] { setWindowTitle(form_.Caption); });
    write(fresh_, back_, form_.BackColor, [&] {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, colorOf(form_.BackColor));
        setPalette(pal);
    });
    // No write() below: the window's own resize, move and state events read
    // these caches, so each is updated before its write, not after.
    // The program may set the outer height or the client height.
    if (form_.Height != formHeight_ && form_.ClientHeight == clientHeight_)
        form_.ClientHeight = form_.Height - extraHeight_;
    if (form_.ClientHeight != clientHeight_) {
        clientHeight_ = form_.ClientHeight;
        form_.Height = clientHeight_ + extraHeight_;
        resize(width(), std::max(1, px(clientHeight_)));
        ++writes_;
    }
    formHeight_ = form_.Height;
    if (form_.Left != left_ || form_.Top != top_) {
        left_ = form_.Left;
        top_ = form_.Top;
        move(px(left_), px(top_));
        ++writes_;
    }
    if (form_.Minimized != minimized_) {
        minimized_ = form_.Minimized;
        if (isVisible()) {
            if (minimized_)
                showMinimized();
            else
                showNormal();
        }
        ++writes_;
    }
}

void FormView::syncItem(Item& it) {
    Control& c = *it.control;
    QWidget* w = it.widget;
    const bool fresh = it.fresh;
    bool relayout = false;  // a caption to fit again
    const bool autoSize = c.kind() == Control::Kind::Label && static_cast<Label&>(c).AutoSize;

    if (!autoSize && write(fresh, std::tie(it.left, it.top, it.width, it.height),
                           std::tuple(c.Left, c.Top, c.Width, c.Height),
                           [&] { w->setGeometry(px(c.Left), px(c.Top), px(c.Width), px(c.Height)); }))
        relayout = true;
    write(fresh, it.enabled, c.Enabled, [&] { w->setEnabled(c.Enabled); });
    if (write(fresh, it.font, c.Font, [&] { w->setFont(designFont(c.Font)); })) relayout = true;
    write(fresh, std::tie(it.fore, it.back), std::tuple(c.ForeColor, c.BackColor), [&] { applyColors(it); });
    write(fresh, it.toolTip, c.ToolTipText, [&] { w->setToolTip(c.ToolTipText); });
    write(fresh, it.hand, c.HandCursor, [&] {
        if (c.HandCursor)
            w->setCursor(Qt::PointingHandCursor);
        else
            w->unsetCursor();
    });

    switch (c.kind()) {
    case Control::Kind::TextBox: syncTextBox(it); break;
    case Control::Kind::Label: {
        auto& label = static_cast<Label&>(c);
        auto* q = static_cast<QLabel*>(w);
        const int style = int(label.Border) | int(label.Alignment) << 1 | int(label.BackTransparent) << 3 |
                          int(label.AutoSize) << 4;
        if (write(fresh, it.style, style, [&] {
                q->setFrameStyle(label.Border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
                q->setLineWidth(1);
                q->setAlignment(horizontal(label.Alignment) | Qt::AlignVCenter);
                q->setAutoFillBackground(!label.BackTransparent);
                q->setWordWrap(!label.AutoSize);
            }))
            relayout = true;
        if (write(fresh, it.caption, label.Caption(), [&] { q->setText(label.Caption()); })) relayout = true;
        if (autoSize) {
            if (relayout) {
                q->adjustSize();
                c.Width = tw(q->width());
                c.Height = tw(q->height());
                ++writes_;
            }
            if (fresh || c.Left != it.left || c.Top != it.top) {
                q->move(px(c.Left), px(c.Top));
                ++writes_;
            }
            it.left = c.Left;
            it.top = c.Top;
            it.width = c.Width;
            it.height = c.Height;
        }
        break;
    }
    case Control::Kind::PushKey: {
        auto& key = static_cast<PushKey&>(c);
        auto* button = static_cast<QPushButton*>(w);
        layoutCaption(it, button, key.Caption, relayout);
        // The key shows the model's state only: pressed while its Value is 1.
        write(fresh, it.value, key.Value, [&] { button->setDown(key.Value == 1); });
        break;
    }
    case Control::Kind::CommandButton: {
        auto& command = static_cast<CommandButton&>(c);
        auto* button = static_cast<QPushButton*>(w);
        layoutCaption(it, button, command.Caption, relayout);
        write(fresh, it.value, int(command.Default), [&] { button->setDefault(command.Default); });
        break;
    }
    case Control::Kind::Frame: {
        auto& frame = static_cast<Frame&>(c);
        if (auto* box = qobject_cast<QGroupBox*>(w))
            write(fresh, it.caption, frame.Caption, [&] { box->setTitle(frame.Caption); });
        break;
    }
    case Control::Kind::OptionButton: {
        auto& option = static_cast<OptionButton&>(c);
        auto* button = static_cast<QRadioButton*>(w);
        write(fresh, it.caption, option.Caption, [&] { button->setText(option.Caption); });
        write(fresh, it.value, int(option.Value), [&] { button->setChecked(option.Value); });
        break;
    }
    case Control::Kind::TickBox: {
        auto& tick = static_cast<TickBox&>(c);
        auto* box = static_cast<QCheckBox*>(w);
        write(fresh, it.caption, tick.Caption, [&] { box->setText(tick.Caption); });
        write(fresh, it.value, tick.Value, [&] {
            box->setTristate(tick.Value == 2);
            box->setCheckState(tick.Value == 1 ? Qt::Checked : tick.Value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        });
        break;
    }
    case Control::Kind::DropDown: {
        auto& drop = static_cast<DropDown&>(c);
        auto* list = static_cast<QComboBox*>(w);
        write(fresh, it.list, drop.List, [&] {
            list->clear();
            list->addItems(drop.List);
            it.value = -2;  // a new list shows no index yet
        });
        write(false, it.value, drop.ListIndex, [&] { list->setCurrentIndex(drop.ListIndex); });
        break;
    }
    }

    write(fresh, it.visible, c.Visible, [&] { w->setVisible(c.Visible); });
    it.fresh = false;
}

// The selection is written again after the text, which moved the caret;
// otherwise only when it differs from the one shown.
template <typename Apply>
void FormView::syncSelection(Item& it, bool textChanged, Apply&& apply) {
    auto& box = static_cast<TextBox&>(*it.control);
    if (!textChanged && box.selectionRevision() == it.selRevision) return;
    it.selRevision = box.selectionRevision();
    const int start = box.SelStart(), length = box.SelLength();
    write(textChanged, std::tie(it.selStart, it.selLength), std::tuple(start, length),
          [&] { apply(start, length); });
}

void FormView::syncTextBox(Item& it) {
    auto& box = static_cast<TextBox&>(*it.control);
    const bool fresh = it.fresh;
    const int style = int(box.Alignment) | int(box.ScrollBars) << 2;

    if (auto* edit = qobject_cast<QPlainTextEdit*>(it.widget)) {
        write(fresh, it.style, style, [&] {
            QTextOption option = edit->document()->defaultTextOption();
            option.setAlignment(horizontal(box.Alignment));
            edit->document()->setDefaultTextOption(option);
            edit->setVerticalScrollBarPolicy(box.ScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        });
        const bool textChanged = write(fresh, it.revision, box.revision(), [&] { renderLines(it, edit); });
        syncSelection(it, textChanged, [&](int start, int length) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(int(screenPosition(box.Text(), it.pairs, start)));
            cursor.setPosition(int(screenPosition(box.Text(), it.pairs, start + length)), QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
            edit->ensureCursorVisible();
        });
        return;
    }

    auto* line = static_cast<QLineEdit*>(it.widget);
    write(fresh, it.style, style, [&] { line->setAlignment(horizontal(box.Alignment) | Qt::AlignVCenter); });
    const bool textChanged = write(fresh, it.revision, box.revision(), [&] { line->setText(box.Text()); });
    syncSelection(it, textChanged, [&](int start, int length) {
        if (length > 0)
            line->setSelection(start, length);
        else
            line->setCursorPosition(start);
    });
}

// Only the part of the text that changed goes to the widget: an entry
// added to a long tape inserts its own characters and nothing else.
void FormView::renderLines(Item& it, QPlainTextEdit* edit) {
    auto& box = static_cast<TextBox&>(*it.control);
    const QString& now = box.Text();
    const qsizetype oldSize = it.fresh ? 0 : it.shownSize;
    qsizetype p = std::min({box.takeChangedFrom(), oldSize, now.size()});
    // A CR LF is a single line break on screen: it is kept or replaced whole.
    if (p > 0 && now[p - 1] == u'\r') --p;

    // The pairs the old text had before p: counted in its kept end, or
    // else in the unchanged start, which the new text shares.
    const qsizetype endStart = oldSize - it.shownEnd.size();
    const qsizetype pairsBefore = p >= endStart
                                      ? it.pairs - countPairs(it.shownEnd, p - endStart, it.shownEnd.size())
                                      : countPairs(now, 0, p);

    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    cursor.setPosition(int(p - pairsBefore));
    if (p < oldSize) {
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (p < now.size()) cursor.insertText(screenText(QStringView(now).sliced(p)));
    cursor.endEditBlock();

    it.pairs = pairsBefore + countPairs(now, p, now.size());
    it.shownSize = now.size();
    const qsizetype kept = std::min(now.size(), kKeptEnd);
    it.shownEnd = QString(now.constData() + now.size() - kept, kept);
}

// A selection made with the mouse in a text box goes back to its model.
void FormView::readBackSelection(Item& it) {
    if (syncing_ || dying_ || it.fresh) return;
    auto& box = static_cast<TextBox&>(*it.control);
    int start = 0, end = 0;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(it.widget)) {
        const QTextCursor cursor = edit->textCursor();
        start = int(programPosition(box.Text(), cursor.selectionStart()));
        end = int(programPosition(box.Text(), cursor.selectionEnd()));
    } else {
        auto* line = static_cast<QLineEdit*>(it.widget);
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = line->selectionEnd();
        } else {
            start = end = line->cursorPosition();
        }
    }
    if (start == box.SelStart() && end - start == box.SelLength()) return;
    box.SetSelStart(start);
    box.SetSelLength(end - start);
    it.selStart = box.SelStart();
    it.selLength = box.SelLength();
    it.selRevision = box.selectionRevision();
}

void FormView::applyColors(Item& it) {
    const Control& c = *it.control;
    QWidget* w = it.widget;
    QPalette pal = w->palette();
    // Active and inactive only: a disabled control keeps the greyed look.
    const auto set = [&pal](QPalette::ColorRole role, Color color) {
        pal.setColor(QPalette::Active, role, colorOf(color));
        pal.setColor(QPalette::Inactive, role, colorOf(color));
    };
    switch (c.kind()) {
    case Control::Kind::TextBox:
    case Control::Kind::DropDown:
        set(QPalette::Base, c.BackColor);
        set(QPalette::Text, c.ForeColor);
        break;
    case Control::Kind::PushKey:
    case Control::Kind::CommandButton:
        set(QPalette::Button, c.BackColor);
        set(QPalette::ButtonText, c.ForeColor);
        break;
    case Control::Kind::Label:
    case Control::Kind::Frame:
    case Control::Kind::OptionButton:
    case Control::Kind::TickBox:
        set(QPalette::Window, c.BackColor);
        set(QPalette::WindowText, c.ForeColor);
        break;
    }
    w->setPalette(pal);
}

// A caption too wide for a narrow, tall key breaks at its spaces, as the
// design's keys do ("EN TER"). It is fitted again when it changed or the
// key's size or font did; only a text that differs is written.
void FormView::layoutCaption(Item& it, QAbstractButton* button, const QString& caption, bool refit) {
    if (!it.fresh && !refit && caption == it.caption) return;
    it.caption = caption;
    QString shown = caption;
    if (caption.contains(QLatin1Char(' '))) {
        const QFontMetrics metrics(button->font());
        if (metrics.horizontalAdvance(caption) > button->width() - 4 &&
            metrics.lineSpacing() * (caption.count(QLatin1Char(' ')) + 1) <= button->height())
            shown.replace(QLatin1Char(' '), QLatin1Char('\n'));
    }
    if (button->text() != shown) {
        button->setText(shown);
        ++writes_;
    }
}

void FormView::syncTimer(TimerItem& t) {
    // A closed window's timers stay stopped whatever the model says.
    const bool on = t.model->Enabled && t.model->Interval > 0 && !(closingByProgram_ && isHidden());
    if (on == t.running && (!on || t.model->Interval == t.interval)) return;
    if (on)
        t.timer->start(t.model->Interval);
    else
        t.timer->stop();
    t.running = on;
    t.interval = t.model->Interval;
    ++writes_;
}

void FormView::syncFocus() {
    const Control* active = form_.ActiveControl();
    if (!active) return;
    const Item* it = byControl_.value(active, nullptr);
    if (!it || focusWidget() == it->widget || !it->widget->isEnabled()) return;
    it->widget->setFocus(Qt::OtherFocusReason);
    ++writes_;
}

// ---------------------------------------------------------------- input

bool FormView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleKey(static_cast<QKeyEvent*>(event));
        return true;
    default: break;
    }
    return QWidget::event(event);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (dying_) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleKey(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: return handleMouse(watched, static_cast<QMouseEvent*>(event));
    case QEvent::ContextMenu:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

void FormView::handleKey(QKeyEvent* e) {
    e->accept();
    const bool press = e->type() == QEvent::KeyPress;
    // A held key repeats its down and its character, not its release.
    if (!press && e->isAutoRepeat()) return;
    WindowsKey key = translateKey(e->key(), e->modifiers(), e->text());
    // A key is released as the key it was pressed as: a keypad digit whose
    // Num Lock went off meanwhile comes up as an arrow otherwise, and its
    // keypad key would stay down.
    const quint32 scan = e->nativeScanCode();
    if (scan > 0 && scan < pressedKeys_.size()) {
        if (press) {
            pressedKeys_[scan] = key.keyCode;
        } else if (pressedKeys_[scan]) {
            key.keyCode = pressedKeys_[scan];
            pressedKeys_[scan] = 0;
        }
    }
    if (!key.keyCode && !key.keyAscii) return;
    // A handler that ended the form's life takes the rest of the keystroke with it.
    if (!form_.loaded()) return;
    if (press) {
        form_.keyDown(key.keyCode, key.shift);
        if (key.keyAscii && form_.loaded()) form_.keyPress(key.keyAscii);
    } else {
        form_.keyUp(key.keyCode, key.shift);
    }
    sync();
}

bool FormView::handleMouse(QObject* watched, QMouseEvent* e) {
    Item* it = byObject_.value(watched, nullptr);
    const int button = mouseButton(e->button());
    if (!it || !button || !form_.loaded()) return false;
    Control& c = *it->control;
    const int shift = shiftState(e->modifiers());
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(it->widget, e->position().toPoint());
    const int x = tw(at.x()), y = tw(at.y());
    // Qt's editors paste the X selection on the middle button; options and
    // ticks would toggle themselves. The models decide both.
    const Control::Kind kind = c.kind();
    const bool swallow = (kind == Control::Kind::TextBox && button == 4) || kind == Control::Kind::OptionButton ||
                         kind == Control::Kind::TickBox;

    switch (e->type()) {
    case QEvent::MouseButtonPress: form_.mouseDown(c, button, shift, x, y); break;
    case QEvent::MouseButtonDblClick:
        form_.mouseDown(c, button, shift, x, y);
        if (button == LeftButton && form_.loaded()) form_.dblClick(c);
        break;
    case QEvent::MouseButtonRelease:
        form_.mouseUp(c, button, shift, x, y, it->widget->rect().contains(at));
        break;
    default: break;
    }
    sync();
    return swallow;
}

// ---------------------------------------------------------------- window life

void FormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = tw(width()), h = tw(height());
    if (w == seenClientWidth_ && h == seenClientHeight_) return;
    seenClientWidth_ = w;
    seenClientHeight_ = h;
    form_.ClientWidth = w;
    form_.Width = w + extraWidth_;
    form_.ClientHeight = h;
    form_.Height = h + extraHeight_;
    clientHeight_ = h;
    formHeight_ = form_.Height;
    if (!shown_) return;
    if (syncing_)
        pendingResize_ = true;
    else
        clientResized();
}

void FormView::clientResized() {
    form_.resize();
    sync();
}

void FormView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    const QPoint at = frameGeometry().topLeft();
    form_.Left = left_ = tw(at.x());
    form_.Top = top_ = tw(at.y());
}

void FormView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool minimized = isMinimized();
    if (minimized == minimized_) return;
    form_.Minimized = minimized_ = minimized;
    if (!shown_) return;
    if (syncing_)
        pendingResize_ = true;
    else
        clientResized();
}

void FormView::closeEvent(QCloseEvent* event) {
    if (!closingByProgram_) {
        inCloseEvent_ = true;
        windows_.close(form_);
        inCloseEvent_ = false;
        if (!closingByProgram_) {
            event->ignore();
            sync();
            return;
        }
    }
    for (TimerItem& t : timers_) t.timer->stop();
    event->accept();
}

}  // namespace vq
