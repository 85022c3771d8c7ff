#pragma once
// The frame a window manager draws around a fixed-size dialog: a title and a
// close box, and no button that cannot apply to it.

class QWidget;

namespace vq {

// For a fixed-size dialog, before it is first shown. Qt already says all a
// window manager needs (minimum size equal to maximum, a utility or dialog
// window, move and close only in the Motif hints); openbox reads none of it
// for its buttons and draws minimize and maximize on every dialog and utility
// window, and only a close box on a toolbar window. Under openbox the dialog
// is announced as one; focus, stacking and the taskbar treat both alike,
// but a toolbar window is not kept on the screen, so a dialog that does not
// place itself is centred over its parent with its title on the screen.
// Elsewhere nothing changes.
void askForCloseBoxOnly(QWidget& dialog);

}  // namespace vq
