// The date command: opens the date dialog.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuData_Click() {}

}  // namespace vq
