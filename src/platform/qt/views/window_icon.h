#pragma once
// The program's window icon, set once the first window's first frame is on
// the screen: decoding the sizes and sending them to the window system is
// work the first frame need not wait for.

class QWidget;

namespace vq {

// Call before the window is first shown.
void setWindowIconAfterFirstFrame(QWidget& window);

}  // namespace vq
