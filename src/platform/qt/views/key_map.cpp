#include "platform/qt/views/key_map.h"

#include "platform/controls/key_codes.h"

namespace vq {

int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

namespace {

// The control code of Ctrl with a letter the program uses (A, C, G, J, L,
// O, P, S, T, Z); 0 for every other letter. Other codes mean something else to the
// key engine: 2 is its own Enter of the Advanced mode, 8 Backspace, 13 Enter.
int ctrlLetterCode(int key) {
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_G:
    case Qt::Key_J:
    case Qt::Key_L:
    case Qt::Key_O:
    case Qt::Key_P:
    case Qt::Key_S:
    case Qt::Key_T:
    case Qt::Key_Z: return key - Qt::Key_A + 1;
    default: return 0;
    }
}

}  // namespace

WindowsKey translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    WindowsKey k;
    k.shift = shiftState(modifiers);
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

    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        k.keyCode = keypad ? vk::Numpad0 + digit : '0' + digit;
        k.keyAscii = typed(QChar(u'0' + digit));
        return k;
    }
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk:
            k.keyCode = vk::Multiply;
            k.keyAscii = typed(u'*');
            return k;
        case Qt::Key_Plus:
            k.keyCode = vk::Add;
            k.keyAscii = typed(u'+');
            return k;
        case Qt::Key_Minus:
            k.keyCode = vk::Subtract;
            k.keyAscii = typed(u'-');
            return k;
        case Qt::Key_Slash:
            k.keyCode = vk::Divide;
            k.keyAscii = typed(u'/');
            return k;
        case Qt::Key_Period:
        case Qt::Key_Comma:
        default: break;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        k.keyCode = key;  // Qt's letter keys are their upper-case ASCII codes
        if (alt)
            k.keyAscii = 0;
        else if (ctrl)
            k.keyAscii = ctrlLetterCode(key);
        else
            k.keyAscii = (ch.isNull() ? QChar(key) : ch).unicode();
        return k;
    }
    if (const int code = namedKeyCode(key)) {
        k.keyCode = code;
        switch (code) {
        case vk::Back: k.keyAscii = alt ? 0 : 8; break;
        case vk::Tab: k.keyAscii = ctrl || alt ? 0 : 9; break;
        case vk::Return: k.keyAscii = alt ? 0 : (ctrl ? 10 : 13); break;
        case vk::Escape: k.keyAscii = 27; break;
        case 32: k.keyAscii = alt ? 0 : 32; break;
        default: break;
        }
        return k;
    }
    // Ctrl turns some punctuation into control characters ("_" into 31):
    // the key is still the key of its printable character.
    const bool ascii = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    const QChar printable = ctrl && !ch.isPrint() && ascii ? QChar(key) : ch;
    if (!printable.isNull() && printable.isPrint()) {
        k.keyCode = keyCodeForChar(printable);
        if (!k.keyCode) k.keyCode = mainBlockKeyCode(printable);
        k.keyAscii = typed(printable);
    }
    return k;
}

}  // namespace vq
