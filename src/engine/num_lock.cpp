// Num Lock stays on: the numeric keypad types digits whatever the user pressed.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::keepNumLockOn() {
    if (!services().keyboard.get(pv_.EstadoTeclado)) return;
    pv_.EstadoTeclado[vk::NumLock] = 1;
    services().keyboard.set(pv_.EstadoTeclado);
}

}  // namespace vq
