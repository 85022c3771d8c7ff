#pragma once
// The key codes the handlers see, and every table that maps characters and
// Qt's keys onto them, in one place.

#include <QChar>

namespace vq {

// Windows virtual-key codes, as the key handlers expect them.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27, Space = 32;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F10 = 121;
constexpr int Apps = 93;  // the Menu key
constexpr int NumLock = 144;
}  // namespace vk

// The Windows key code of the key that types a character (digits, letters,
// the punctuation the program uses); 0 when none. Injected keystrokes use it.
int keyCodeForChar(QChar ch);
// The keys of a US keyboard's main block that keyCodeForChar leaves out.
int mainBlockKeyCode(QChar ch);
// The key code of a named Qt::Key (Backspace, arrows, F1 to F24, the locks); 0 for others.
int namedKeyCode(int qtKey);

}  // namespace vq
