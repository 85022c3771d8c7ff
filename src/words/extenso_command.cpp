// Amount in words: the command that copies the display written out.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuExtenso_Click() {}

}  // namespace vq
