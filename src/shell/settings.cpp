// The settings store and the day's tape file: filled in with their feature.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::RestorePlacement() {}
void frmCalcula::RestoreSwitches() {}
void frmCalcula::RestoreTape() {}
void frmCalcula::Form_Unload() {}

}  // namespace vq
