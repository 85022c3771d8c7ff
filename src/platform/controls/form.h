#pragma once
// A window model: its properties, its controls (in design order, for the
// view), the focus, and the key pipeline that a typed or injected key takes.

#include "platform/controls/controls.h"

#include <vector>

namespace vq {

class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    QString Caption;
    QString Tag;
    bool KeyPreview = false;
    bool Visible = false;
    bool MaxButton = true;
    bool FixedSize = false;
    int Left = 0, Top = 0, Width = 0, Height = 0;  // twips, outer size
    int ClientWidth = 0, ClientHeight = 0;        // twips, the area the controls lie in
    FontSpec Font;
    Color BackColor = rgb(236, 233, 216);
    bool Minimized = false;

    const std::vector<Control*>& controls() const { return controls_; }
    Control* ActiveControl() const { return focus_; }
    // Moves the focus, running LostFocus of the old and GotFocus of the new
    // control; a control that cannot take the focus is refused.
    void SetFocus(Control& control);

    // The key pipeline, in the order a window with key preview sees a key:
    // the form's handler first (when KeyPreview is on), then the focused
    // control's handler, then the control's own editing. Each stage may
    // consume the key by setting it to 0.
    void KeyDownEvent(int keyCode, int shift);
    void KeyPressEvent(int keyAscii);
    void KeyUpEvent(int keyCode, int shift);
    // A whole keystroke as injected into the focused window: down, the
    // character (if any), up. keyAscii 0 sends no character.
    void InjectKey(int keyCode, int keyAscii, int shift = 0);
    // The injected text character: its key code is that of the key that types it.
    void InjectChar(QChar ch);

    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}
    virtual void Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) {}

    // Counts every key or mouse event the pipeline ran; views may use it.
    std::uint64_t eventCount() const { return events_; }

protected:
    void add(Control& control) { controls_.push_back(&control); }

private:
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    std::uint64_t events_ = 0;
};

// The Windows key code of the key that types a character (digits, letters,
// the punctuation the program uses); 0 when none.
int keyCodeForChar(QChar ch);

}  // namespace vq
