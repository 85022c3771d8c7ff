// The clipboard watcher and the title animation, on Timer1.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::Timer1_Timer() {}

}  // namespace vq
