// Amount in words: the command that copies the display written out.
#include "engine/frm_calcula.h"
#include "words/extenso.h"

namespace vq {

void frmCalcula::mnuExtenso_Click() {
    // The display goes to the clipboard first, so it holds the display (and
    // ClipVisto) while the box is up; the words replace it once it closes.
    mnuCopiar_Click();
    const AmountInWords r = amountInWords(lblVisor[0].Caption(), locale(), process().Portugues);
    services().boxes.message(r.message, QString(), r.valid ? MsgIcon::Information : MsgIcon::Warning, MsgButtons::Ok);
    services().clipboard.setText(r.clipboardText);
}

}  // namespace vq
