// Amount in words: the command that copies the display written out.
#include "engine/frm_calcula.h"
#include "words/extenso.h"

namespace vq {

void frmCalcula::mnuExtenso_Click() {
    // The display goes to the clipboard first, so it holds the display (and
    // ClipVisto) while the box is up; the words replace it once it closes.
    mnuCopiar_Click();
    // In time mode the display holds a duration's seconds, which are no
    // amount of money: nothing is written out.
    const QString amount = mnuTempo.Checked ? QString() : lblVisor[0].Caption();
    const AmountInWords r = amountInWords(amount, locale(), process().language);
    services().boxes.message(r.message, QString(), r.valid ? MsgIcon::Information : MsgIcon::Warning, MsgButtons::Ok);
    services().clipboard.setText(r.clipboardText);
}

}  // namespace vq
