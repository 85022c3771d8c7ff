// Stands in for the about box until it lands with its own feature.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::MostraSobre() {}

}  // namespace vq
