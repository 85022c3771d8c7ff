#pragma once
// Real keys as the form's key pipeline expects them: Windows key codes, the
// character the key types, and the shift state.

#include <QString>
#include <Qt>

namespace vq {

struct WindowsKey {
    int keyCode = 0;   // 0: no key code of its own (an unusual character)
    int keyAscii = 0;  // 0: the key types no character
    int shift = 0;     // bit 0 Shift, bit 1 Ctrl, bit 2 Alt
};

int shiftState(Qt::KeyboardModifiers modifiers);

// key is a Qt::Key, text what the key typed.
WindowsKey translateKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace vq
