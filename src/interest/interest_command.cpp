// The interest command: opens the interest dialog, modally.
#include "engine/frm_calcula.h"
#include "interest/frm_juro.h"

namespace vq {

void frmCalcula::mnuJuro_Click() {
    frmJuro dialog(*this);
    dialog.Zoom = Zoom;
    services().windows.showModal(dialog);
}

}  // namespace vq
