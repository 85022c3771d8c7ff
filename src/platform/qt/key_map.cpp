/*
 * Turns a Qt key, its modifiers and its text into a WindowsKey: a Windows key code, a character
 * code and a shift mask. translateKey is a chain of branches, and the first that recognises the
 * key returns: digits, keypad operators, letters, named keys, then any printable character in the
 * text. Key code and character are worked out separately, so a modifier can silence the character
 * and leave the key code. A key no branch recognises comes back with only its shift mask filled
 * in. Nothing is kept between calls.
 */
#include "platform/qt/key_map.h"

#include "platform/controls/form.h"

namespace vq {

// The bits add up, so Ctrl+Alt gives 2 + 4 = 6. Other modifiers, the keypad flag among them, leave
// no trace in the mask.
int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

namespace {

// The keys of a US keyboard's main block that keyCodeForChar leaves out.
int mainBlockKeyCode(QChar ch) {
    // Both characters of a key give the same code, '[' and '{' both 219; the shift mask tells them
    // apart.
    switch (ch.unicode()) {
    case u';': case u':': return 186;
    case u'<': return 188;
    case u'>': return 190;
    case u'?': return 191;
    case u'`': case u'~': return 192;
    case u'[': case u'{': return 219;
    case u'\\': case u'|': return 220;
    case u']': case u'}': return 221;
    case u'\'': return 222;
    case u'_': return 189;
    case u'!': return '1';
    case u'@': return '2';
    case u'#': return '3';
    case u'$': return '4';
    case u'^': return '6';
    case u'&': return '7';
    case u'(': return '9';
    case u')': return '0';
    default: return 0;
    }
}

int namedKeyCode(int key) {
    switch (key) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Clear: return 12;  // the keypad's 5 with Num Lock off
    case Qt::Key_NumLock: return vk::NumLock;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Print: return 44;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    default: break;
    }
    // Qt numbers F1 to F24 in one run, so an offset is enough: F5 gives vk::F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
    return 0;
}

// The control code of Ctrl with a letter the program uses (A, C, G, J, L,
// P, T); 0 for every other letter. Other codes mean something else to the
// key engine: 2 is its own Enter of the Advanced mode, 8 Backspace, 13 Enter.
int ctrlLetterCode(int key) {
    // Key_A counts as 1, so C gives 3 and T gives 20.
    switch (key) {
    case Qt::Key_A: case Qt::Key_C: case Qt::Key_G: case Qt::Key_J:
    case Qt::Key_L: case Qt::Key_P: case Qt::Key_T: return key - Qt::Key_A + 1;
    default: return 0;
    }
}

}  // namespace

WindowsKey translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    WindowsKey k;
    k.shift = shiftState(modifiers);
    // Backtab shares Tab's key code, so this bit is what still marks it as a backward Tab.
    if (key == Qt::Key_Backtab) k.shift |= 1;
    const bool keypad = modifiers & Qt::KeypadModifier;
    const bool ctrl = k.shift & 2;
    const bool alt = k.shift & 4;
    const QChar ch = text.isEmpty() ? QChar() : text.front();
    // Windows sends no character for Alt combinations, and for Ctrl only
    // with letters (the control codes) and a few named keys.
    const auto typed = [&](QChar fallback) -> int {
        if (ctrl || alt) return 0;
        return (ch.isNull() ? fallback : ch).unicode();
    };

    // Num Lock digits share these Qt keys with the top row; only the keypad flag separates them.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        k.keyCode = keypad ? vk::Numpad0 + digit : '0' + digit;
        k.keyAscii = typed(QChar(u'0' + digit));
        return k;
    }
    // Only the four operators return here. Other keypad keys, such as Enter and the arrows, go on
    // to the branches below.
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk: k.keyCode = vk::Multiply; k.keyAscii = typed(u'*'); return k;
        case Qt::Key_Plus: k.keyCode = vk::Add; k.keyAscii = typed(u'+'); return k;
        case Qt::Key_Minus: k.keyCode = vk::Subtract; k.keyAscii = typed(u'-'); return k;
        case Qt::Key_Slash: k.keyCode = vk::Divide; k.keyAscii = typed(u'/'); return k;
        case Qt::Key_Period:
        case Qt::Key_Comma:
        default: break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        k.keyCode = key;  // Qt's letter keys are their upper-case ASCII codes
        // Alt is tested first, so Ctrl+Alt+C gives no character while Ctrl+C gives 3.
        if (alt) k.keyAscii = 0;
        else if (ctrl) k.keyAscii = ctrlLetterCode(key);
        else k.keyAscii = (ch.isNull() ? QChar(key) : ch).unicode();
        return k;
    }
    if (const int code = namedKeyCode(key)) {
        k.keyCode = code;
        switch (code) {
        case vk::Back: k.keyAscii = alt ? 0 : 8; break;
        case vk::Tab: k.keyAscii = ctrl || alt ? 0 : 9; break;
        // Enter gives 13, Ctrl+Enter 10, and Alt+Enter no character.
        case vk::Return: k.keyAscii = alt ? 0 : (ctrl ? 10 : 13); break;
        case vk::Escape: k.keyAscii = 27; break;
        case 32: k.keyAscii = alt ? 0 : 32; break;
        default: break;
        }
        return k;
    }
    // Shifted symbols arrive here by their text: '{' gives key code 219 and character 123. Control
    // characters fail isPrint and set nothing.
    if (!ch.isNull() && ch.isPrint()) {
        k.keyCode = keyCodeForChar(ch);
        if (!k.keyCode) k.keyCode = mainBlockKeyCode(ch);
        k.keyAscii = typed(ch);
    }
    return k;
}

}  // namespace vq
