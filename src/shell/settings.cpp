// The settings store and the day's tape file: the switches are restored;
// the placement, the tape and the close are filled in with their feature.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::restorePlacement() {}
void frmCalcula::restoreSwitches() {
    const Settings stored = settings();
    if (stored.flag(SettingKey::CalcEnter2)) mnuEnter_Click();
    if (!stored.flag(SettingKey::Decimal)) mnuDecimal_Click();
    if (stored.flag(SettingKey::Visivel)) mnuVisivel_Click();
}
void frmCalcula::restoreTape() {}
void frmCalcula::Form_Unload() {}

}  // namespace vq
