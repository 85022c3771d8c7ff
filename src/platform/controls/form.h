#pragma once
// A window model: its properties, its controls (in design order, for the
// view) and timers, the focus, the key pipeline that a typed or injected key
// takes, the mouse rules, and its life as the window service runs it.

#include "platform/controls/controls.h"
#include "platform/services.h"

#include <QVarLengthArray>

#include <vector>

namespace vq {

class Form {
public:
    explicit Form(Services& services, const Palette& palette = lightPalette) : svc_(services), palette_(&palette) {
        BackColor = palette[Role::Face];
    }
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    Services& services() const { return svc_; }
    // The look's colours: the form's handlers ask for a role, never a colour.
    const Palette& palette() const { return *palette_; }
    Color color(Role role) const { return (*palette_)[role]; }
    // Another look: the form and every control show each role in the new
    // palette's colour, whatever their handlers set meanwhile.
    void setPalette(const Palette& palette);

    QString Caption;
    QString Tag;
    bool KeyPreview = false;
    bool Visible = false;
    bool MaxButton = true;
    bool FixedSize = false;
    int Left = 0, Top = 0, Width = 0, Height = 0;  // twips, outer size
    int ClientWidth = 0, ClientHeight = 0;         // twips, the area the controls lie in
    FontSpec Font;
    Color BackColor = lightPalette[Role::Face];
    bool Minimized = false;
    // The view draws places, sizes and fonts this many percent of the
    // design's; the twips above stay the design's. Left and Top are the
    // screen's twips, at every zoom.
    int Zoom = 100;
    // A length of the design as the screen shows it at the zoom.
    int zoomed(int twips) const { return int((long long)twips * Zoom / 100); }

    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<Timer*>& timers() const { return timers_; }
    Control* ActiveControl() const { return focus_; }
    // Moves the focus, running LostFocus of the old and GotFocus of the new
    // control; a control that cannot take the focus is refused.
    void SetFocus(Control& control);
    // The controls Tab walks through, by TabIndex.
    QVarLengthArray<Control*, 16> tabOrder() const;

    // Access keys: a caption's "&" marks the letter after it ("&&" is a
    // literal "&"). Alt with that letter, after the form's key preview, goes
    // to the control: a label or frame gives the focus to the control after
    // it in tab order, an option or tick is chosen as a click would, a
    // button is pressed. The key goes no further.
    static QChar accessKey(const QString& caption);
    // The control a label or frame stands before: the next one in tab order.
    Control* controlAfter(const Control& label) const;
    // A caption as shown: without its access-key marks.
    static QString withoutAccessKey(const QString& caption);
    // What a screen reader says for a control: its AccessibleName, else its
    // caption as shown (a display's value), else for a field or list the
    // caption of the label placed right before it in design order.
    QString accessibleName(const Control& control) const;

    // The key pipeline, in the order a window with key preview sees a key:
    // the form's handler first (when KeyPreview is on), then the focused
    // control's handler, then the control's own editing. Each stage may
    // consume the key by setting it to 0. Tab moves the focus along the tab
    // order, Enter presses the Default button (or the focused button) and
    // Escape the Cancel button; such a key reaches no handler. Space
    // presses a focused button, option or tick when it comes up.
    void keyDown(int keyCode, int shift);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);
    // A whole keystroke as injected into the focused window: down, the
    // character (if any), up. keyAscii 0 sends no character.
    void injectKey(int keyCode, int keyAscii, int shift = 0);
    // The injected text character: its key code is that of the key that types it.
    void injectChar(QChar ch);

    // The mouse, as the view reports it: the control under the press, and at
    // the release whether the pointer is still over the control pressed.
    // MouseDown, then at the release MouseUp and, for a left-button press
    // released over the same control, the option or tick rule and Click. A
    // keypad key's MouseUp is its action: it runs only for the left button
    // released over the key, so a press dragged off it is cancelled.
    void mouseDown(Control& control, int button, int shift, int x, int y);
    void mouseUp(Control& control, int button, int shift, int x, int y, bool over);
    void dblClick(Control& control);
    // The wheel turned anywhere over the window, by delta eighths of a
    // degree (120 a notch, up positive): Form_MouseWheel, not while
    // something modal is up. True when the form took it; otherwise the
    // control under the pointer scrolls as it would.
    bool mouseWheel(int delta, int shift);

    // A tick of one of the form's timers: none while a modal box, popup or
    // form is up, or while the timer is off.
    void timerTick(Timer& timer);
    // Runs a handler for a notice from a service as an event of the form:
    // not while something modal is up, and followed by afterEvent.
    void serviceEvent(const std::function<void()>& handler);
    // Told once a service's notice has been handled, outside any other
    // event: nothing typed or clicked brings the window up to date then.
    // Set by the form's view, which may go before or after the form.
    std::function<void()> serviced;
    // Counts the outermost events that may have changed any control: all
    // but the ticks that changed only their timer's TickControls.
    std::uint64_t wideEvents() const { return wideEvents_; }

    // Window life, run by the window service in this order.
    bool loaded() const { return loaded_; }
    bool active() const { return active_; }
    void load();        // Form_Load, once per life
    void resize();      // Form_Resize
    void activate();    // Form_Activate, when it was not the active form
    void deactivate();  // Form_Deactivate, when it was
    // Form_QueryUnload, then (unless it cancelled) Form_Unload; the form is
    // hidden and may be loaded again. True when it unloaded.
    bool unload();

    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& /*Cancel*/) {}
    virtual void Form_Unload() {}
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) {}
    // Keys of the window itself, seen before anything else, with or without
    // key preview: one it takes (KeyCode set to 0) goes no further and
    // types nothing.
    virtual void Form_WindowKey(int& /*KeyCode*/, int /*Shift*/) {}
    virtual bool Form_MouseWheel(int /*Delta*/, int /*Shift*/) { return false; }
    // Runs once the outermost event handed to the form (a key, a keystroke
    // injected from outside, a mouse event, a timer tick) is fully handled,
    // while the form is loaded.
    virtual void afterEvent() {}
    // The desktop's colours changed while the form is up: a form whose look
    // follows the desktop takes it again.
    virtual void desktopLookChanged() {}

protected:
    void add(Control& control) {
        if (control.TabIndex < 0) control.TabIndex = int(controls_.size());
        // The colours a control starts with are the light look's.
        control.ForeColor = recoloured(control.ForeColor, lightPalette, *palette_);
        control.BackColor = recoloured(control.BackColor, lightPalette, *palette_);
        controls_.push_back(&control);
    }
    void add(Timer& timer) { timers_.push_back(&timer); }

private:
    class EventScope;
    CommandButton* buttonFor(int keyCode) const;
    bool runAccessKey(int keyCode);
    void click(Control& control);
    // The arrow keys walk the options of one container, choosing as they go.
    void moveInGroup(Control& option, int keyCode, int shift);

    Services& svc_;
    const Palette* palette_;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    Control* focus_ = nullptr;
    Control* pressed_ = nullptr;
    Control* spaced_ = nullptr;  // the button Space went down on
    bool swallowPress_ = false;  // the key-down was Tab, Enter or Escape taken by the form
    bool loaded_ = false;
    bool active_ = false;
    int eventDepth_ = 0;
    std::uint64_t wideEvents_ = 0;
};

}  // namespace vq
