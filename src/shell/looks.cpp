// The zoom of the whole window (the keys, the wheel and the menu's steps)
// and its look, light or dark.
#include "engine/frm_calcula.h"
#include "shell/settings_table.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int kNotch = 120;                     // the wheel's turn of one notch
constexpr int kPlusKey = 187, kMinusKey = 189;  // the main block's =/+ and -/_ keys

// A percent that is not a listed step gives -1. SetZoom ignores such a value, while zoomBy counts
// from the first step instead.
int stepIndex(int percent) {
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return at == kZoomSteps.end() ? -1 : int(at - kZoomSteps.begin());
}

}  // namespace

void frmCalcula::Form_WindowKey(int& KeyCode, int Shift) {
    // The mask leaves the Shift key out of the test, so Ctrl+Shift with the =/+ key zooms too: 3 &
    // 6 is 2.
    if ((Shift & 6) != 2) return;  // Ctrl, without Alt
    switch (KeyCode) {
    case vk::Add:
    case kPlusKey: zoomBy(1); break;
    case vk::Subtract:
    case kMinusKey: zoomBy(-1); break;
    case '0':
    case vk::Numpad0: SetZoom(100); break;
    default: return;
    }
    // KeyCode is a reference, so the caller sees the zero; keys not handled here have returned
    // with theirs intact.
    KeyCode = 0;
}

bool frmCalcula::Form_MouseWheel(int Delta, int Shift) {
    if ((Shift & 2) == 0) {
        // A partial turn left over from earlier must not count towards the next turn made with
        // Ctrl.
        wheelRest_ = 0;
        return false;
    }
    // A touchpad turns by small amounts: a step for every whole notch.
    wheelRest_ += Delta;
    // Division truncates towards zero, so both directions keep their remainder: 150 gives one step
    // and leaves 30, -150 gives -1 and leaves -30.
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    if (notches) zoomBy(notches);
    return true;
}

void frmCalcula::mnuEscala_Click(int Index) {
    if (Index >= 0 && Index < int(kZoomSteps.size())) SetZoom(kZoomSteps[std::size_t(Index)]);
}

void frmCalcula::zoomBy(int steps) {
    const int at = std::max(0, stepIndex(Zoom));
    const int to = std::clamp(at + steps, 0, int(kZoomSteps.size()) - 1);
    SetZoom(kZoomSteps[std::size_t(to)]);
}

void frmCalcula::SetZoom(int percent) {
    const int index = stepIndex(percent);
    if (index < 0) return;
    // The menu marks are set before the early return, so they come right even when the zoom stays
    // the same.
    for (std::size_t i = 0; i < mnuEscala.size(); ++i) mnuEscala[i].Checked = int(i) == index;
    if (percent == Zoom) return;
    // The right edge is taken at the old zoom, before Zoom changes, so the window grows or shrinks
    // towards the left.
    const int right = Left + zoomed(Width);
    Zoom = percent;
    Screen& screen = services().screen;
    const int screenHeight = screen.heightTwips();
    if (screenHeight > 0 && zoomed(Height) > screenHeight) setWindowHeight(screenHeight * 100 / Zoom);
    if (screenHeight > 0 && Top + zoomed(Height) > screenHeight) Top = std::max(0, screenHeight - zoomed(Height));
    Left = std::max(0, right - zoomed(Width));
}

void frmCalcula::mnuAparencia_Click(int Index) {
    if (Index < 0 || Index >= int(mnuAparencia.size())) return;
    for (std::size_t i = 0; i < mnuAparencia.size(); ++i) mnuAparencia[i].Checked = int(i) == Index;
    // Entry 0 follows the desktop, 1 is light and 2 is dark, the order of SettingsTable::Look,
    // whose value restoreSwitches passes in.
    const bool dark = Index == 2 || (Index == 0 && services().windows.darkDesktop());
    setPalette(dark ? darkLook_ : lightLook_);
}

void frmCalcula::desktopLookChanged() {
    if (mnuAparencia[0].Checked) mnuAparencia_Click(0);
}

}  // namespace vq
