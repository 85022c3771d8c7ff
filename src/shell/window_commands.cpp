// Window commands of the popup menu: always on top, the keypad, a second
// calculator.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuOcultar_Click() {
    const int band = fraTeclado.Height;
    if (mnuOcultar.Checked) {
        fraTeclado.Visible = true;
        setWindowHeight(Height + band);
        mnuOcultar.Checked = false;
    } else {
        fraTeclado.Visible = false;
        setWindowHeight(Height - band);
        mnuOcultar.Checked = true;
    }
    // The window's own resize follows on screen; the layout is kept in step
    // at once, so only the keypad's band comes or goes.
    if (Visible) resize();
}

void frmCalcula::mnuOutra_Click() {
    if (secondInstance()) return;  // only the first window opens others
    services().processes.startSelf();
}

void frmCalcula::lblVisor_DblClick(int /*Index*/) { mnuOutra_Click(); }

void frmCalcula::mnuVisivel_Click() {
    mnuVisivel.Checked = !mnuVisivel.Checked;
    services().windows.setAlwaysOnTop(*this, mnuVisivel.Checked);
}

}  // namespace vq
