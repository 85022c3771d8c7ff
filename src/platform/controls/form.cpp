/*
 * Turns keys, mouse actions, timer ticks and service calls into control changes and handler calls
 * for one form. Each such entry point opens an event scope, and when the outermost one closes,
 * afterEvent runs once for everything done inside it. A key passes through keyDown, keyPress and
 * keyUp in that order; they share focus_, a flag that drops the key's character, and the button a
 * held Space is pressing. At each stage a handler can stop the key by setting its code to 0 or by
 * moving the focus. load must come before ticks, wheel turns and service events have any effect.
 */
#include "platform/controls/form.h"

#include <algorithm>
#include <utility>

namespace vq {

// Marks one event from entry to exit. Scopes nest, as when injectKey calls keyDown, and only the
// one that brings eventDepth_ back to 0 reports, so its own narrow flag decides and those of inner
// scopes are ignored.
class Form::EventScope {
public:
    explicit EventScope(Form& form) : form_(form) { ++form_.eventDepth_; }
    ~EventScope() {
        if (--form_.eventDepth_ != 0) return;
        if (!narrow) ++form_.wideEvents_;
        // An event that unloaded the form ends here with loaded_ false, so afterEvent is skipped.
        if (form_.loaded_) form_.afterEvent();
    }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

    bool narrow = false;  // a tick that changed only its timer's TickControls

private:
    Form& form_;
};

// Palettes are compared by address and the pointer is kept, so the palette passed in must outlive
// its use by the form.
void Form::setPalette(const Palette& palette) {
    if (&palette == palette_) return;
    BackColor = recoloured(BackColor, *palette_, palette);
    for (Control* c : controls_) {
        c->ForeColor = recoloured(c->ForeColor, *palette_, palette);
        c->BackColor = recoloured(c->BackColor, *palette_, palette);
    }
    // Set last, since the calls above still need the old palette to translate from.
    palette_ = &palette;
}

void Form::SetFocus(Control& control) {
    if (focus_ == &control || !control.canFocus()) return;
    Control* old = focus_;
    // Changed before either handler runs, so LostFocus already sees the new focus and can redirect
    // it.
    focus_ = &control;
    if (old && old->LostFocus) old->LostFocus();
    // A LostFocus handler may have moved the focus elsewhere already.
    if (focus_ == &control && control.GotFocus) control.GotFocus();
}

QVarLengthArray<Control*, 16> Form::tabOrder() const {
    QVarLengthArray<Control*, 16> order;
    for (Control* c : controls_)
        if (c->TabStop && c->canFocus()) order.push_back(c);
    // Stable, so controls with equal TabIndex stay in the order of controls_.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
    return order;
}

namespace {

// The caption in which '&' marks an access key, or nullptr for kinds without one. A PushKey has a
// Caption too but is left out, so an '&' on it is plain text. The pointer refers into the control
// itself.
const QString* captionOf(const Control& c) {
    switch (c.kind()) {
    case Control::Kind::Label: return &static_cast<const Label&>(c).Caption();
    case Control::Kind::Frame: return &static_cast<const Frame&>(c).Caption;
    case Control::Kind::CommandButton: return &static_cast<const CommandButton&>(c).Caption;
    case Control::Kind::OptionButton: return &static_cast<const OptionButton&>(c).Caption;
    case Control::Kind::TickBox: return &static_cast<const TickBox&>(c).Caption;
    case Control::Kind::TextBox:
    case Control::Kind::PushKey:
    case Control::Kind::DropDown:
    case Control::Kind::ListBox: break;
    }
    return nullptr;
}

// Shown and usable, inside containers that are too.
bool reachable(const Control& c) {
    for (const Control* at = &c; at; at = at->Container)
        if (!at->Visible || !at->Enabled) return false;
    return true;
}

}  // namespace

// The character after the first single '&', in upper case to match key codes; a null QChar when
// there is none. A doubled '&&' is skipped as a pair: in "Save && &Exit" the result is 'E'. A lone
// '&' at the very end marks nothing.
QChar Form::accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

QString Form::withoutAccessKey(const QString& caption) {
    if (!caption.contains(QLatin1Char('&'))) return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies what follows unexamined, so "Save && &Exit" becomes "Save &
        // Exit". A final '&' has nothing after it and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

QString Form::accessibleName(const Control& c) const {
    if (!c.AccessibleName.isEmpty()) return c.AccessibleName;
    if (const QString* caption = captionOf(c)) {
        // A label with Fitted is a display: its caption is a value, so an '&' in it must be kept.
        if (c.kind() == Control::Kind::Label && static_cast<const Label&>(c).Fitted) return *caption;
        return withoutAccessKey(*caption);
    }
    if (c.kind() == Control::Kind::PushKey) return static_cast<const PushKey&>(c).Caption;
    // Boxes and lists have no caption of their own and take that of the label directly before them
    // in controls_. The order in which controls are added therefore matters here, not TabIndex.
    const auto at = std::find(controls_.begin(), controls_.end(), &c);
    if (at != controls_.begin() && at != controls_.end() && (*(at - 1))->kind() == Control::Kind::Label)
        return withoutAccessKey(static_cast<const Label&>(**(at - 1)).Caption()).trimmed();
    return {};
}

// Finds the control a label or frame stands for: with the label at TabIndex 4 and tab stops at 3,
// 5 and 9, it is the one at 5. Returns nullptr when no stop comes later.
Control* Form::controlAfter(const Control& label) const {
    for (Control* c : tabOrder())
        if (c->TabIndex > label.TabIndex) return c;
    return nullptr;
}

bool Form::runAccessKey(int keyCode) {
    const bool letter = (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
    if (!letter) return false;
    for (Control* c : controls_) {
        const QString* caption = captionOf(*c);
        // The first match in the order of controls_ wins. It uses up the key even if the focus
        // then cannot move.
        if (!caption || !reachable(*c) || accessKey(*caption) != QChar(keyCode)) continue;
        switch (c->kind()) {
        case Control::Kind::Label:
        case Control::Kind::Frame:
            if (Control* next = controlAfter(*c)) SetFocus(*next);
            break;
        default:
            SetFocus(*c);
            // SetFocus may be refused, or a focus handler may send the focus elsewhere; then the
            // control is not clicked.
            if (focus_ == c) click(*c);
            break;
        }
        return true;
    }
    return false;
}

// Any code other than Return looks for the Cancel button, so callers pass only Return or Escape.
CommandButton* Form::buttonFor(int keyCode) const {
    const auto usable = [](const Control* c) {
        return c->kind() == Control::Kind::CommandButton && c->Visible && c->Enabled;
    };
    // Enter presses the button that holds the focus before the Default one.
    if (keyCode == vk::Return && focus_ && usable(focus_)) return static_cast<CommandButton*>(focus_);
    for (Control* c : controls_) {
        if (!usable(c)) continue;
        auto* button = static_cast<CommandButton*>(c);
        if (keyCode == vk::Return ? button->Default : button->Cancel) return button;
    }
    return nullptr;
}

void Form::keyDown(int keyCode, int shift) {
    const EventScope scope(*this);
    swallowPress_ = false;
    // A key without a code skips the window handler, and its character still reaches keyPress.
    // When the handler itself sets the code to 0, the character is dropped as well.
    if (keyCode != 0) {
        Form_WindowKey(keyCode, shift);
        if (keyCode == 0) {
            swallowPress_ = true;
            return;
        }
    }
    if (keyCode == vk::Tab && (shift & 6) == 0) {
        const QVarLengthArray<Control*, 16> order = tabOrder();
        // With nowhere else to go, Tab is an ordinary key.
        if (order.size() > 1 || (order.size() == 1 && order.front() != focus_)) {
            swallowPress_ = true;
            auto at = std::find(order.begin(), order.end(), focus_);
            const auto n = std::ptrdiff_t(order.size());
            // If the focus is on no tab stop, Tab starts at the first and Shift+Tab at the last.
            // Otherwise the index wraps: with 3 stops, Shift+Tab from 0 gives (0 - 1 + 3) % 3 = 2.
            std::ptrdiff_t i = at == order.end() ? ((shift & 1) ? n - 1 : 0) : at - order.begin();
            if (at != order.end()) i = ((shift & 1) ? i - 1 + n : i + 1) % n;
            SetFocus(*order[qsizetype(i)]);
            return;
        }
    }
    // Comes before Form_KeyDown, so the form's preview never sees an Enter or Escape that pressed
    // a button.
    if (keyCode == vk::Return || keyCode == vk::Escape) {
        if (CommandButton* button = buttonFor(keyCode)) {
            swallowPress_ = true;
            click(*button);
            return;
        }
    }
    if (KeyPreview) Form_KeyDown(keyCode, shift);
    // Unlike the window handler above, a preview that clears the code leaves swallowPress_ unset,
    // so keyPress still gets the character.
    if (keyCode == 0) return;
    if ((shift & 6) == 4 && runAccessKey(keyCode)) {
        swallowPress_ = true;
        return;
    }
    Control* target = focus_;
    if (!target) return;
    if (target->KeyDown) target->KeyDown(keyCode, shift);
    if (keyCode == 0 || focus_ != target) return;
    switch (target->kind()) {
    case Control::Kind::CommandButton:
    case Control::Kind::TickBox:
    case Control::Kind::OptionButton:
        // Space presses a button on its way down and acts on its way up,
        // whatever a key filter made of its character.
        if (keyCode == vk::Space && (shift & 6) == 0) spaced_ = target;
        if (target->kind() == Control::Kind::OptionButton) moveInGroup(*target, keyCode, shift);
        return;
    case Control::Kind::DropDown: {
        auto& list = static_cast<DropDown&>(*target);
        const int before = list.ListIndex;
        // Opening or closing the list also counts as using the key, so Click depends on the index
        // having changed.
        if (list.keyDown(keyCode, shift) && list.ListIndex != before && list.Click) list.Click();
        return;
    }
    case Control::Kind::ListBox: static_cast<ListBox&>(*target).moveChoice(keyCode); return;
    case Control::Kind::TextBox: break;
    default: return;
    }
    auto& box = static_cast<TextBox&>(*target);
    // Must precede the switch: in a masked box it prepares what Delete then removes.
    box.maskKeyDown(keyCode);
    switch (keyCode) {
    case vk::Delete: box.deleteForward(); break;
    case vk::Left:
    case vk::Right:
    case vk::Up:
    case vk::Down:
    case vk::Home:
    case vk::End:
    case vk::PageUp:
    case vk::PageDown: box.moveCaret(keyCode, (shift & 1) != 0); break;
    default: break;
    }
}

void Form::keyPress(int keyAscii) {
    const EventScope scope(*this);
    // Drops the character of a key that keyDown has used up; the flag is cleared in the same step,
    // so it affects one character only.
    if (std::exchange(swallowPress_, false)) return;
    if (KeyPreview) Form_KeyPress(keyAscii);
    if (keyAscii == 0) return;
    Control* target = focus_;
    if (!target) return;
    if (target->KeyPress) target->KeyPress(keyAscii);
    if (keyAscii == 0 || focus_ != target) return;
    if (target->kind() == Control::Kind::DropDown && keyAscii > 32 && keyAscii != 127) {
        auto& list = static_cast<DropDown&>(*target);
        const int before = list.ListIndex;
        if (list.typeChar(QChar(keyAscii), svc_.clock.now().toMSecsSinceEpoch()) && list.ListIndex != before &&
            list.Click)
            list.Click();
        return;
    }
    if (target->kind() != Control::Kind::TextBox) return;
    auto& box = static_cast<TextBox&>(*target);
    if (keyAscii == 8) {
        box.backspace();
    } else if (keyAscii == 13) {
        if (box.MultiLine) box.SetSelText(QStringLiteral("\r\n"));
    } else if (keyAscii >= 32 && keyAscii != 127) {
        box.typeChar(QChar(keyAscii));
    }
}

void Form::keyUp(int keyCode, int shift) {
    const EventScope scope(*this);
    // A key that produced no character would otherwise leave the flag set for a later one.
    swallowPress_ = false;
    // Taken before the handlers run, so the press is forgotten even if they stop the key. The
    // click below needs the same control still focused and reachable.
    Control* spaced = keyCode == vk::Space ? std::exchange(spaced_, nullptr) : nullptr;
    if (KeyPreview) Form_KeyUp(keyCode, shift);
    if (keyCode == 0) return;
    if (focus_ && focus_->KeyUp) focus_->KeyUp(keyCode, shift);
    if (spaced && spaced == focus_ && reachable(*spaced)) click(*spaced);
}

void Form::moveInGroup(Control& option, int keyCode, int shift) {
    if ((shift & 6) != 0) return;
    const bool forward = keyCode == vk::Right || keyCode == vk::Down;
    if (!forward && keyCode != vk::Left && keyCode != vk::Up) return;
    QVarLengthArray<Control*, 8> group;
    for (Control* c : controls_)
        if (c->kind() == Control::Kind::OptionButton && c->Container == option.Container && reachable(*c))
            group.push_back(c);
    const auto at = std::find(group.begin(), group.end(), &option);
    if (group.size() < 2 || at == group.end()) return;
    const qsizetype n = group.size();
    // Adding n - 1 steps back without a negative index: in a group of 3, Left from 0 gives (0 + 2)
    // % 3 = 2.
    Control* next = group[((at - group.begin()) + (forward ? 1 : n - 1)) % n];
    SetFocus(*next);
    if (focus_ == next) click(*next);
}

void Form::injectKey(int keyCode, int keyAscii, int shift) {
    // Joins the three steps into one event, so afterEvent runs once, after the key is up.
    const EventScope scope(*this);
    keyDown(keyCode, shift);
    if (keyAscii != 0) keyPress(keyAscii);
    keyUp(keyCode, shift);
}

void Form::injectChar(QChar ch) {
    const int code = keyCodeForChar(ch);
    const bool shifted =
        ch == QLatin1Char('"') || ch == QLatin1Char('%') || ch == QLatin1Char('*') || ch == QLatin1Char('+');
    injectKey(code, ch.unicode(), shifted ? 1 : 0);
}

void Form::mouseDown(Control& c, int button, int shift, int x, int y) {
    const EventScope scope(*this);
    // Only a left press can become a click; pressing another button cancels one in progress.
    pressed_ = button == LeftButton ? &c : nullptr;
    if (!c.Enabled) return;
    if (c.canFocus()) SetFocus(c);
    if (c.MouseDown) c.MouseDown(button, shift, x, y);
}

void Form::mouseUp(Control& c, int button, int shift, int x, int y, bool over) {
    const EventScope scope(*this);
    const bool clicked = pressed_ == &c && button == LeftButton && over;
    pressed_ = nullptr;
    if (!c.Enabled) return;
    // A PushKey hears of the release only when it completes a click; other controls hear of it
    // even when the pointer has left them.
    if (c.MouseUp && (c.kind() != Control::Kind::PushKey || clicked)) c.MouseUp(button, shift, x, y);
    if (clicked) click(c);
}

bool Form::mouseWheel(int delta, int shift) {
    const EventScope scope(*this);
    if (!loaded_ || services().windows.modalUp()) return false;
    return Form_MouseWheel(delta, shift);
}

void Form::dblClick(Control& c) {
    const EventScope scope(*this);
    if (c.Enabled && c.DblClick) c.DblClick();
}

// Updates the control's value before running Click, so the handler reads the new state. Enabled is
// not checked here; that is left to the caller.
void Form::click(Control& c) {
    if (c.kind() == Control::Kind::OptionButton) {
        // One option on per container.
        for (Control* other : controls_) {
            if (other->kind() == Control::Kind::OptionButton && other->Container == c.Container)
                static_cast<OptionButton&>(*other).Value = other == &c;
        }
    } else if (c.kind() == Control::Kind::TickBox) {
        auto& tick = static_cast<TickBox&>(c);
        // Any value other than 1 becomes 1.
        tick.Value = tick.Value == 1 ? 0 : 1;
    }
    if (c.Click) c.Click();
}

void Form::timerTick(Timer& timer) {
    EventScope scope(*this);
    // Set first so that a tick refused below does not count as a wide event.
    scope.narrow = true;
    if (!timer.Enabled || !loaded_ || services().windows.modalUp()) return;
    // Reset before each tick, so the handler has to claim narrowness anew every time.
    timer.NarrowTick = false;
    if (timer.Tick) timer.Tick();
    scope.narrow = timer.NarrowTick;
}

void Form::serviceEvent(const std::function<void()>& handler) {
    {
        const EventScope scope(*this);
        if (!loaded_ || services().windows.modalUp()) return;
        handler();
    }
    if (eventDepth_ == 0 && serviced) serviced();
}

void Form::load() {
    if (loaded_) return;
    // Set before Form_Load, so a load call made from within it returns at once.
    loaded_ = true;
    Form_Load();
}

void Form::resize() { Form_Resize(); }

void Form::activate() {
    if (active_) return;
    active_ = true;
    Form_Activate();
}

void Form::deactivate() {
    if (!active_) return;
    active_ = false;
    Form_Deactivate();
}

// Returns false when Form_QueryUnload sets cancel, leaving the form as it was loaded; true when it
// is unloaded or was not loaded at all. The focus is dropped without running LostFocus.
bool Form::unload() {
    if (!loaded_) return true;
    int cancel = 0;
    Form_QueryUnload(cancel);
    if (cancel != 0) return false;
    Form_Unload();
    Visible = false;
    active_ = false;
    loaded_ = false;
    focus_ = nullptr;
    pressed_ = nullptr;
    spaced_ = nullptr;
    return true;
}

}  // namespace vq
