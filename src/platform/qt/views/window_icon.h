#pragma once
// The program's window icon, set once the first window's first frame is on
// the screen: decoding the sizes and sending them to the window system is
// work the first frame need not wait for.

class QWidget;

namespace vq {

// Call before the window is first shown.
void setWindowIconAfterFirstFrame(QWidget& window);

// Decodes the icon's images ahead, on any thread, once the application
// object exists; the icon set after the first frame then takes them from
// here instead of decoding them on the window's thread.
void readWindowIconAhead();

}  // namespace vq
