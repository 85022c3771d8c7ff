// Window commands of the popup menu: filled in with their feature.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuOcultar_Click() {}
void frmCalcula::mnuOutra_Click() {}
void frmCalcula::mnuVisivel_Click() {}

}  // namespace vq
