// "Earlier Tapes...": the kept days in a window of their own.
#include "archive/frm_fitas.h"
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuAnteriores_Click() {
    endTapeEdit();
    frmFitas window(*this);
    services().windows.showModal(window);
}

}  // namespace vq
