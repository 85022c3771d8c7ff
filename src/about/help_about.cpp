// Help, about and the outside launches.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuAjuda_Click() {}
void frmCalcula::mnuWindows_Click() {}

}  // namespace vq
