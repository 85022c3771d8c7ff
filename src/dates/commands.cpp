// Commands of this area, filled in with their feature.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuData_Click() {}

}  // namespace vq
