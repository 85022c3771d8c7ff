// The interest command: opens the interest dialog.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuJuro_Click() {}

}  // namespace vq
