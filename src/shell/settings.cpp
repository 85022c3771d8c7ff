// The settings store and the day's tape file: filled in with their feature.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::restorePlacement() {}
void frmCalcula::restoreSwitches() {}
void frmCalcula::restoreTape() {}
void frmCalcula::Form_Unload() {}

}  // namespace vq
