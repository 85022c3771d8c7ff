// The tape's own menu, on a right-click over it: copying a selection or the
// whole tape, and the save, find and print commands.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::buildTapeMenu() {
    mnuFita.Items = {&mnuFitaCopiar, &mnuFitaCopiarTudo, &mnuFitaSalvar, &mnuFitaLocalizar, &mnuFitaImprimir};
    mnuFitaCopiar.Click = [this] {
        if (txtFita.SelLength() > 0) copyText(txtFita.SelText());
    };
    mnuFitaCopiarTudo.Click = [this] { copyText(txtFita.Text()); };
    mnuFitaSalvar.Click = [this] { mnuSalvar_Click(); };
    mnuFitaLocalizar.Click = [this] { mnuLocalizar_Click(); };
    mnuFitaImprimir.Click = [this] { mnuImprimir_Click(0); };
    txtFita.MouseUp = [this](int button, int shift, int x, int y) { txtFita_MouseUp(button, shift, x, y); };
}

void frmCalcula::txtFita_MouseUp(int Button, int /*Shift*/, int /*X*/, int /*Y*/) {
    if (Button != RightButton) return;
    mnuFitaCopiar.Enabled = txtFita.SelLength() > 0;
    MenuItem* chosen = services().windows.popupMenu(mnuFita);
    if (chosen && chosen->Click) chosen->Click();
}

}  // namespace vq
