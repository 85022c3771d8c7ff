// The window's layout, activation and end.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::Form_Resize() {
    if (Minimized) return;
    Timer1.Enabled = true;
    if (Width != 3300) Width = 3300;
    const int keypad = fraTeclado.Visible ? fraTeclado.Height : 0;
    const int tape = ClientHeight - kBelowTape - keypad;
    // When the window is too low for the other parts the result is negative, and the tape keeps
    // its last height.
    if (tape >= 0) txtFita.Height = tape;
    // From here each position is taken from the control placed just before it, from the tape down
    // to the menu label, so the order of these lines matters.
    for (Label& v : lblVisor) v.Top = txtFita.Height + 30;
    fraTeclado.Top = lblVisor[0].Top + lblVisor[0].Height;
    Label2.Top = fraTeclado.Visible ? fraTeclado.Top + fraTeclado.Height + 15 : ClientHeight - 195;
    lblMenu.Top = Label2.Top + 15;
}

void frmCalcula::Form_Activate() {
    SetFocus(txtEntrada);
    SelecionaEntrada();
    keepNumLockOn();
    services().clipboard.clear();
    Timer1.Enabled = true;
}

void frmCalcula::Form_Deactivate() {
    Timer1.Enabled = false;
    Caption = QStringLiteral("Velmora Quintrel \u00AE");
    setTitleTypesEnglishName(true);
}

}  // namespace vq
