// Editing, finding and printing the tape.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuEditar_Click() {}
void frmCalcula::mnuLocalizar_Click() {}
void frmCalcula::mnuImprimir_Click(int /*Index*/) {}

}  // namespace vq
