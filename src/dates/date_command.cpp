// The date command: closes a running calculation, then opens the date dialog.
#include "dates/frm_data.h"
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuData_Click() {
    closeRunningCalculation();
    frmData dialog(*this);
    dialog.Zoom = Zoom;
    services().windows.showModal(dialog);
}

}  // namespace vq
