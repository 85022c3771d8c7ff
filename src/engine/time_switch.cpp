// Switching time mode on and off: the running calculation is totalled first.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuTempo_Click() {
    feedTotal();
    LimpaTudo();
    const bool wasOn = mnuTempo.Checked;
    mnuTempo.Checked = !wasOn;
    lblVisor[2].Visible = !wasOn;
}

}  // namespace vq
