#include "platform/qt/views/form_view.h"

#include "platform/controls/tick_plan.h"
#include "platform/qt/services/qt_keyboard.h"
#include "platform/qt/services/window_frame.h"
#include "platform/qt/views/caret_blink.h"
#include "platform/qt/views/key_map.h"
#include "platform/qt/views/view_metrics.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

namespace vq {

// A tick wakes the program only when it may change something: the plan runs
// the quiet ticks late, before the next event or with the tick after them.
struct FormView::TimerItem {
    TimerItem(Form& form, Timer& timer) : model(&timer), plan(form, timer) {}
    Timer* model = nullptr;
    QTimer* timer = nullptr;
    TickPlan plan;
    bool running = false;
    int interval = -1;
    qint64 firesAt = -1;  // when the QTimer times out next, while it runs
};

// Sees every event before it is delivered, so that the quiet ticks due by
// then run first, in their order with it.
class FormView::CatchUp : public QObject {
public:
    explicit CatchUp(FormView& view) : view_(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only what arrives from outside or from the loop: an event sent
        // from inside a handler or a sync is part of that event.
        switch (event->type()) {
        case QEvent::MetaCall:
        case QEvent::Timer:
        case QEvent::SockAct: view_.catchUpTimers(); break;
        default:
            if (event->spontaneous()) view_.catchUpTimers();
            break;
        }
        return false;
    }

private:
    FormView& view_;
};

namespace {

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
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (form.MaxButton && !form.FixedSize) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

// Every role of every colour group from the form's colours and the desktop
// colours the design was drawn against, so that no colour of the system's
// palette (a dark one) mixes with them: an option's disc or a tick's box
// drawn in a dark theme's colours on the design's light face misreads.
QPalette designPalette(const Form& form) {
    const QColor face = colorOf(form.BackColor), ink = colorOf(form.color(Role::Ink));
    const QColor field = colorOf(form.color(Role::Field));
    const QColor grayText(172, 168, 153), selection(49, 106, 197), tipBack(255, 255, 225);
    const QColor light = face.lighter(150), dark = face.darker(), mid = face.darker(150);
    const auto mix = [](const QColor& a, const QColor& b) {
        return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
    };
    QPalette pal;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? grayText : ink;
        QColor placeholder = text;
        placeholder.setAlpha(128);
        const std::pair<QPalette::ColorRole, QColor> roles[] = {
            {QPalette::WindowText, text},
            {QPalette::Button, face},
            {QPalette::Light, light},
            {QPalette::Midlight, mix(face, light)},
            {QPalette::Dark, dark},
            {QPalette::Mid, mid},
            {QPalette::Text, text},
            {QPalette::BrightText, Qt::white},
            {QPalette::ButtonText, text},
            {QPalette::Base, field},
            {QPalette::Window, face},
            {QPalette::Shadow, Qt::black},
            {QPalette::Highlight, selection},
            {QPalette::HighlightedText, Qt::white},
            {QPalette::Link, QColor(0, 0, 255)},
            {QPalette::LinkVisited, QColor(128, 0, 128)},
            {QPalette::AlternateBase, mix(field, face)},
            {QPalette::NoRole, ink},
            {QPalette::ToolTipBase, tipBack},
            {QPalette::ToolTipText, ink},
            {QPalette::PlaceholderText, placeholder},
        };
        static_assert(std::size(roles) == QPalette::NColorRoles);
        for (const auto& [role, color] : roles) pal.setColor(group, role, color);
    }
    return pal;
}

FormView::FormView(Form& form, WindowSystem& windows, QWidget* parent, bool modal)
    : QWidget(parent, windowFlagsFor(form, modal)), form_(form), windows_(windows),
      twipsPerPixel_(screenTwipsPerPixel()), zoom_(form.Zoom > 0 ? form.Zoom : 100),
      scale_(twipsPerPixel_ * 100 / zoom_) {
    if (modal) setWindowModality(Qt::ApplicationModal);
    form_.serviced = [view = QPointer<FormView>(this)] {
        if (view) view->sync();
    };
    stillUnseenCarets();
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAutoFillBackground(true);
    extraWidth_ = std::max(0, form.Width - form.ClientWidth);
    extraHeight_ = std::max(0, form.Height - form.ClientHeight);
    for (Control* c : form.controls()) ensureMirror(*c);
    setClientSize(form.ClientWidth, form.ClientHeight);
    clientHeight_ = form.ClientHeight;
    formHeight_ = form.Height;
    // A main window that never placed itself is placed by the window
    // manager; a modal form goes where its model put it.
    left_ = modal ? form.Left : 0;
    top_ = modal ? form.Top : 0;
    if (modal) {
        // Zoomed, a dialog may be wider than the room right of its opener:
        // it stays on the screen.
        QPoint at(screenPx(left_), screenPx(top_));
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect room = screen->availableGeometry();
            at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width())));
            at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height())));
        }
        move(at);
    }
    clock_.start();
    clockStart_ = std::chrono::steady_clock::now();
    for (Timer* t : form.timers()) addTimer(*t);
    if (!timers_.empty()) {
        catchUp_ = std::make_unique<CatchUp>(*this);
        // An event that caught the timers up held the titles planned ahead;
        // once it is done, they go on.
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
            connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                if (titlesHeld_) writeTitlesAhead();
            });
    }
}

// The form may be gone already: the widgets go first, and nothing they
// report on their way out reaches it.
FormView::~FormView() {
    dying_ = true;
    title_.hold();
    if (catchingUp_) qApp->removeEventFilter(catchUp_.get());
    for (TimerItem& t : timers_) t.timer->stop();
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) delete child;
}

int FormView::px(int twips) const { return int(std::lround(twips / scale_)); }
int FormView::tw(int pixels) const { return int(std::lround(pixels * scale_)); }
int FormView::screenPx(int twips) const { return int(std::lround(twips / twipsPerPixel_)); }
int FormView::screenTw(int pixels) const { return int(std::lround(pixels * twipsPerPixel_)); }

const QFont& FormView::font(const FontSpec& design) const {
    if (zoom_ == 100) return designFont(design);
    FontSpec zoomed = design;
    zoomed.size = design.size * zoom_ / 100.0;
    return designFont(zoomed);
}

void FormView::setClientSize(int width, int height) {
    const QSize size(std::max(1, px(width)), std::max(1, px(height)));
    if (form_.FixedSize) {
        setFixedSize(size);
        return;
    }
    if (!form_.MaxButton) setFixedWidth(size.width());
    resize(size);
}

void FormView::applyZoom() {
    zoom_ = form_.Zoom;
    scale_ = twipsPerPixel_ * 100 / zoom_;
    for (auto& mirror : mirrors_) mirror->rescale();
    setClientSize(form_.ClientWidth, clientHeight_);
    ++writes_;
}

QWidget* FormView::widgetFor(const Control& control) const {
    const ControlMirror* mirror = byControl_.value(&control, nullptr);
    return mirror ? mirror->widget() : nullptr;
}

QWidget* FormView::widgetAfter(const Control& label) {
    Control* next = form_.controlAfter(label);
    return next ? ensureMirror(*next).widget() : nullptr;
}

ControlMirror& FormView::ensureMirror(Control& control) {
    if (ControlMirror* existing = byControl_.value(&control, nullptr)) return *existing;
    QWidget* parent = control.Container ? ensureMirror(*control.Container).widget() : this;
    ControlMirror& mirror = *mirrors_.emplace_back(ControlMirror::make(control, parent, *this));
    byControl_.insert(&control, &mirror);
    watch(mirror.widget(), mirror);
    // The widget's own parts (a scroll area's viewport and bars) belong to it.
    for (QWidget* part : mirror.widget()->findChildren<QWidget*>()) watch(part, mirror);
    return mirror;
}

void FormView::watch(QWidget* widget, ControlMirror& mirror) {
    byObject_.insert(widget, &mirror);
    widget->installEventFilter(this);
    // Keys reach the model as keys; an input method would turn them into
    // text the model never sees.
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->setAcceptDrops(false);
    // Qt's focus follows the model's focus, set by the view alone.
    widget->setFocusPolicy(Qt::NoFocus);
}

void FormView::addTimer(Timer& timer) {
    TimerItem& t = timers_.emplace_back(form_, timer);
    t.plan.showsCaption = [this](const QString& caption) { return title_.canShowAhead(caption); };
    t.timer = new QTimer(this);
    t.timer->setTimerType(Qt::PreciseTimer);
    connect(t.timer, &QTimer::timeout, this, [this, &t] {
        // It goes on at its interval from its last timeout, unless that was
        // a whole interval late, when Qt counts the next from now.
        const qint64 late = clock_.elapsed() - t.firesAt;
        t.firesAt = late >= 0 && late < t.timer->interval() ? t.firesAt + t.timer->interval() : -1;
        tick(t);
    });
    syncTimer(t);
}

void FormView::tick(TimerItem& t) {
    if (!t.plan.on()) {
        t.timer->stop();
        return;
    }
    ticking_ = true;
    const std::uint64_t wide = form_.wideEvents();
    t.plan.wake(clock_.elapsed());
    // After ticks that changed only what the timer animates, and nothing
    // else since the last whole sync, only that is looked at: every other
    // change comes from an event, or from a load, an activation or a resize,
    // each followed by a whole sync.
    const bool narrow = wide == syncedWide_ && form_.wideEvents() == wide;
    syncControls(narrow ? &t.model->TickControls : nullptr);
    ticking_ = false;
    // Whatever the tick did to the timer, the next wake is armed.
    if (t.running)
        armTimer(t);
    else
        t.timer->stop();
}

void FormView::catchUpTimers() {
    if (syncing_ || dying_ || ticking_) return;
    bool any = false;
    for (TimerItem& t : timers_) any = any || (t.running && t.plan.on());
    if (!any) return;
    // Nothing the event does shows before the titles the ticks before it
    // showed, nor any after.
    title_.hold();
    titlesHeld_ = true;
    ticking_ = true;
    const qint64 now = clock_.elapsed();
    for (TimerItem& t : timers_) {
        if (!t.running) continue;
        t.plan.catchUp(now);
        // An interval those ticks set runs from them, as the plan has it.
        t.interval = t.model->Interval;
    }
    ticking_ = false;
    caughtUp_ = form_.Caption;
}

// The captions of the quiet ticks ahead, each shown at its moment while the
// program sleeps: only the tick after them wakes it.
void FormView::writeTitlesAhead() {
    titlesHeld_ = false;
    if (dying_) return;
    std::vector<TitleWriter::At> at;
    qint64 last = 0, wake = 0;
    if (!windows_.modalUp()) {
        for (const TimerItem& t : timers_) {
            if (!t.running || !t.plan.on()) continue;
            std::vector<TickPlan::Caption> captions = t.plan.captionsAhead();
            at.reserve(captions.size());
            for (TickPlan::Caption& c : captions) {
                last = c.due;
                at.push_back({clockStart_ + std::chrono::milliseconds(c.due), std::move(c.caption)});
            }
            wake = t.plan.nextWake();
            if (!at.empty()) break;
        }
    }
    // The tick after them is likely to plan the next ones as far after it
    // as it comes after the last of these.
    const qint64 next = std::min(wake + (wake - last), last + 250);
    title_.ahead(form_.Caption, std::move(at), clockStart_ + std::chrono::milliseconds(next));
}

// The QTimer repeats: a run of ticks an interval apart, the animation's
// typing and erasing, leaves it running rather than setting it again each.
void FormView::armTimer(TimerItem& t) {
    const qint64 wake = t.plan.nextWake();
    if (wake != t.firesAt || !t.timer->isActive()) {
        t.firesAt = wake;
        t.timer->start(int(std::clamp<qint64>(wake - clock_.elapsed(), 0, INT_MAX)));
    }
    watchEvents();
}

// Every event is looked at only while quiet ticks wait to run late.
void FormView::watchEvents() {
    bool waiting = false;
    for (const TimerItem& other : timers_) waiting = waiting || other.plan.quietAhead();
    if (waiting == catchingUp_) return;
    catchingUp_ = waiting;
    if (waiting)
        qApp->installEventFilter(catchUp_.get());
    else
        qApp->removeEventFilter(catchUp_.get());
}

// A desktop theme may set its palette on every widget as it changes (qt6ct
// does, own palettes or not): the widgets inherit again from their control
// and the controls from the window, whose palettes are written afresh.
void FormView::recolour() {
    for (QWidget* w : findChildren<QWidget*>()) w->setPalette(QPalette());
    back_ = ~form_.BackColor;
    for (auto& mirror : mirrors_) mirror->recolour();
    sync();
}

void FormView::showForm() {
    form_.Visible = true;
    sync();
    if (form_.FixedSize && isModal()) askForCloseBoxOnly(*this);
    show();
    notices_.attach();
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

void FormView::sync() { syncControls(nullptr); }

void FormView::syncControls(const std::vector<Control*>* only) {
    if (syncing_ || dying_) return;
    syncing_ = true;
    syncWindow();
    if (only) {
        for (const Control* c : *only)
            if (ControlMirror* mirror = byControl_.value(c, nullptr)) mirror->sync();
    } else {
        for (auto& mirror : mirrors_) mirror->sync();
        syncedWide_ = form_.wideEvents();
    }
    for (TimerItem& t : timers_) syncTimer(t);
    syncFocus();
    fresh_ = false;
    syncing_ = false;
    if (!timers_.empty()) writeTitlesAhead();
    if (pendingResize_) {
        pendingResize_ = false;
        clientResized();
    }
}

void FormView::syncWindow() {
    if (form_.Zoom != zoom_ && form_.Zoom > 0) applyZoom();
    if (fresh_ || caption_ != form_.Caption) {
        caption_ = form_.Caption;
        // A blank title tells a screen reader nothing: the widget keeps the
        // last one that did.
        const bool byTicks = ticking_ || caption_ == caughtUp_;
        title_.set(caption_, byTicks && (titleFleeting() || caption_.trimmed().isEmpty()));
        ++writes_;
    }
    if (fresh_ || back_ != form_.BackColor) {
        back_ = form_.BackColor;
        const QPalette pal = designPalette(form_);
        setPalette(pal);
        // A tool tip is a window of its own: it takes its colours from here
        // too, never from the desktop's (a dark theme's black on black).
        QToolTip::setPalette(pal);
        ++writes_;
    }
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
        place(QPoint(screenPx(left_), screenPx(top_)));
        ++writes_;
    }
    // The close hides the window before its last box, the about box; shown
    // behind it, a window that no longer answers would look hung.
    if (shown_ && !form_.Visible && isVisible()) {
        hide();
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

// A tick's title that the next tick replaces within a quarter second: the
// animation's typing and erasing, not its holds.
bool FormView::titleFleeting() const {
    const qint64 now = clock_.elapsed();
    for (const TimerItem& t : timers_)
        if (t.plan.on() && t.model->Enabled && t.model->Interval > 0 && t.plan.nextCaptionChange() - now < 250)
            return true;
    return false;
}

void FormView::syncTimer(TimerItem& t) {
    // A closed window's timers stay stopped whatever the model says.
    const bool on = t.model->Enabled && t.model->Interval > 0 && !(closingByProgram_ && isHidden());
    // An interval a tick set runs from that tick, as the plan has it; one
    // an event set, from now.
    const bool changed = on != t.running || (on && t.model->Interval != t.interval && !ticking_);
    t.interval = t.model->Interval;
    if (!changed) {
        if (on && !ticking_) {
            t.plan.eventCame();
            armTimer(t);
        }
        return;
    }
    t.running = on;
    ++writes_;
    if (!on) {
        t.plan.stop();
        t.timer->stop();
        watchEvents();
        return;
    }
    t.plan.start(clock_.elapsed());
    armTimer(t);
}
void FormView::syncFocus() {
    const Control* active = form_.ActiveControl();
    if (!active) return;
    const ControlMirror* mirror = byControl_.value(active, nullptr);
    if (!mirror || focusWidget() == mirror->widget() || !mirror->widget()->isEnabled()) return;
    mirror->widget()->setFocus(Qt::OtherFocusReason);
    ++writes_;
}

// ---------------------------------------------------------------- input

bool FormView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: handleKey(static_cast<QKeyEvent*>(event)); return true;
    // Every key is the model's: Qt's own access-key shortcuts of captions
    // would press widgets behind its back.
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::Wheel:
        if (handleWheel(static_cast<QWheelEvent*>(event))) return true;
        break;
    case QEvent::ApplicationPaletteChange:
        if (desktopPaletteChanged) desktopPaletteChanged();
        break;
    default: break;
    }
    return QWidget::event(event);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (dying_) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: handleKey(static_cast<QKeyEvent*>(event)); return true;
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: return handleMouse(watched, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: return handleWheel(static_cast<QWheelEvent*>(event));
    case QEvent::ContextMenu: return true;
    // Composed text goes only to a widget that types it in as keys.
    case QEvent::InputMethod: return !static_cast<QWidget*>(watched)->inputMethodQuery(Qt::ImEnabled).toBool();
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
            // A held key repeats in the window that has the keyboard now: a
            // dialog or box that Escape closed would otherwise hand the rest
            // of the same keystroke to the calculator, which closes too. X
            // repeats a key as a release and a press at the same moment,
            // which Qt does not always flag as a repeat.
            const bool repeatedFromElsewhere =
                !pressedHere_.test(scan) &&
                (e->isAutoRepeat() ||
                 (lastRelease_.scan == scan && lastRelease_.time == e->timestamp() && !lastRelease_.pressedHere));
            if (repeatedFromElsewhere) return;
            pressedHere_.set(scan);
            pressedKeys_[scan] = key.keyCode;
        } else {
            lastRelease_ = {scan, e->timestamp(), pressedHere_.test(scan)};
            pressedHere_.reset(scan);
            if (pressedKeys_[scan]) {
                key.keyCode = pressedKeys_[scan];
                pressedKeys_[scan] = 0;
            }
        }
    }
    if (!key.keyCode && !key.keyAscii) return;
    // A handler that ended the form's life takes the rest of the keystroke with it.
    if (!form_.loaded()) return;
    // An X key event carries the lock state as its Mod2 bit.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const bool carriesLocks = x11 && e->spontaneous() && e->key() != Qt::Key_NumLock;
    const KeyEventNumLock locks(carriesLocks ? std::optional<bool>((e->nativeModifiers() & 0x10) != 0) : std::nullopt);
    if (press) {
        form_.keyDown(key.keyCode, key.shift);
        if (key.keyAscii && form_.loaded()) form_.keyPress(key.keyAscii);
    } else {
        form_.keyUp(key.keyCode, key.shift);
    }
    sync();
}
// The form may take the wheel (Ctrl with it zooms the main window);
// otherwise the widget under the pointer scrolls.
bool FormView::handleWheel(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    if (!delta || !form_.loaded() || !form_.mouseWheel(delta, shiftState(e->modifiers()))) return false;
    e->accept();
    sync();
    return true;
}

bool FormView::handleMouse(QObject* watched, QMouseEvent* e) {
    ControlMirror* mirror = byObject_.value(watched, nullptr);
    const int button = mouseButton(e->button());
    if (!mirror || !button || !form_.loaded()) return false;
    Control& c = mirror->control();
    const int shift = shiftState(e->modifiers());
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(mirror->widget(), e->position().toPoint());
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
        form_.mouseUp(c, button, shift, x, y, mirror->widget()->rect().contains(at));
        break;
    default: break;
    }
    sync();
    return swallow;
}

// ---------------------------------------------------------------- window life

void FormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A size the model's own twips give keeps them: no rounding creeps in
    // as the zoom changes or the window is restored.
    const int w = px(form_.ClientWidth) == width() ? form_.ClientWidth : tw(width());
    const int h = px(form_.ClientHeight) == height() ? form_.ClientHeight : tw(height());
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

// The model's place is the outer window's, its frame included, as the
// window's own move events report it. A plain move of a window whose native
// window exists already would place the inside there instead, and a window
// manager would put the title bar above the screen's top.
void FormView::place(QPoint at) {
    move(at);
    if (QWindow* native = isWindow() ? windowHandle() : nullptr) native->setFramePosition(at);
}

void FormView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Where the window system tells nothing, the model keeps its own place
    // and a close saves that, not a made-up one.
    static const bool reported = platformReportsPositions(QGuiApplication::platformName());
    if (!reported) return;
    // The move a window placed before its native window was made is told
    // as it shows, before the frame it was placed by is taken off the
    // inside: what it reports then is the model's own place, less a frame
    // the display knows already (the offscreen platform's). The model keeps
    // the place it gave.
    if (!isVisible()) return;
    const QPoint at = frameGeometry().topLeft();
    form_.Left = left_ = screenTw(at.x());
    form_.Top = top_ = screenTw(at.y());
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
