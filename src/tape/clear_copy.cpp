// Clearing the tape and copying the display.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::mnuLimpar_Click() {
    if (Visible) {
        const QString& tape = txtFita.Text();
        const QString cr = QStringLiteral("\r");
        QString text;
        if (tape.size() > kTapeLimit)
            text =
                tr({u"The ribbon (list of the calculations) it is full.", u"A fita (lista dos cálculos) está cheia."}) +
                cr + cr;
        text += tr({u"Does really want to clear all the calculations of this ribbon ?",
                    u"Deseja apagar todos os cálculos desta fita ?"});
        const QString title =
            tr({u"Recording Ribbon ==> Amount of charac.: ", u"Fita Registradora ==> Qtde. Caract.: "}) +
            format(double(tape.size()), QStringLiteral("00000")) + QStringLiteral("/21000");
        if (services().boxes.message(text, title, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes) return;
    }
    txtFita.SetText(headerLine());
    LimpaTudo();
}

// In time mode the value display holds the seconds behind the duration shown
// in front of it: copy what the user sees, as a time-mode total hands over.
void frmCalcula::mnuCopiar_Click() { copyText(mnuTempo.Checked ? lblVisor[2].Caption() : lblVisor[0].Caption()); }

void frmCalcula::copyText(const QString& text) {
    Clipboard& clip = services().clipboard;
    clip.clear();
    clip.setText(text);
    ClipVisto = text;
}

}  // namespace vq
