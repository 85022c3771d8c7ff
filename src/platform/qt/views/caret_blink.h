#pragma once
// A caret no one can see does not blink. The calculator's entry field holds
// the keyboard focus out of sight, and its caret's blink would wake the
// program twice a second to draw nothing. While the focus is on a shown
// widget with no part on the screen, the application's caret flash is off;
// on any other it is the desktop's again.

namespace vq {

// Once per process; later calls do nothing.
void stillUnseenCarets();

}  // namespace vq
