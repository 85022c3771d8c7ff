/*
 * Three stateless lookups turn characters and Qt keys into Windows virtual-key codes, with 0
 * meaning no match. The two character tables share no character, so the order in which they are
 * asked does not change the answer. None of them reports the shift state a character needs.
 */
#include "platform/controls/key_codes.h"

#include <Qt>

namespace vq {

int keyCodeForChar(QChar ch) {
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') return c;
    // Both cases of a letter give the capital's code: 'c' is 99 - 97 + 65 = 67, the same as 'C'.
    if (c >= u'a' && c <= u'z') return c - u'a' + u'A';
    if (c >= u'A' && c <= u'Z') return c;
    switch (c) {
    case u'\b': return vk::Back;
    case u'\t': return vk::Tab;
    case u'\r': return vk::Return;
    case 27: return vk::Escape;
    case u' ': return 32;
    case u'"': return 222;  // the quote key, shifted
    case u'%': return '5';  // shift+5
    // The four operators get the keypad's codes, so '-' gives 109 while '_' in mainBlockKeyCode
    // gives the main block's 189.
    case u'*': return vk::Multiply;
    case u'+': return vk::Add;
    case u'-': return vk::Subtract;
    case u'/': return vk::Divide;
    case u'=': return 187;
    case u',': return 188;
    case u'.': return 190;
    default: return 0;
    }
}

int mainBlockKeyCode(QChar ch) {
    switch (ch.unicode()) {
    case u';':
    case u':': return 186;
    case u'<': return 188;
    case u'>': return 190;
    case u'?': return 191;
    case u'`':
    case u'~': return 192;
    case u'[':
    case u'{': return 219;
    case u'\\':
    case u'|': return 220;
    case u']':
    case u'}': return 221;
    case u'\'': return 222;
    case u'_': return 189;
    // Shifted digits give the digit's own code; '%' and '*' are absent because keyCodeForChar
    // already answers them.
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
    // Qt reports Shift+Tab as Backtab; with one code for both, only the shift state tells the
    // direction.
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
    // Qt numbers its function keys consecutively, so an offset is enough: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
    return 0;
}

}  // namespace vq
