// The Enter modes and the routing of keys and mouse to the window's commands.
#include "engine/frm_calcula.h"

namespace vq {

namespace {

void releaseKeys(frmCalcula& f, int KeyCode) {
    if (KeyCode >= '0' && KeyCode <= '9') f.chkNum[KeyCode - '0'].Value = 0;
    if (KeyCode >= vk::Numpad0 && KeyCode <= vk::Numpad0 + 9) f.chkNum[KeyCode - vk::Numpad0].Value = 0;
    const QString& sep = f.process().SepDecimal;
    if (!f.txtEntrada.Text().contains(sep) || sep.isEmpty()) f.chkVirgula.Value = 0;
    for (PushKey* k :
         {&f.chkNeg, &f.chkIgual, &f.chkBack, &f.chkDividir, &f.chkVezes, &f.chkMais, &f.chkMenos, &f.chkPercent})
        k->Value = 0;
}

}  // namespace

void frmCalcula::mnuEnter_Click() {
    mnuEnter.Checked = true;
    mnuIgual.Checked = false;
    storeEnterMode(true);
    chkMais.Top = 990;
    chkMais.Height = 705;
    chkMais.Caption = QStringLiteral("EN TER");
    if (!Visible) return;
    const QString cr = QStringLiteral("\r");
    const QString text =
        tr({u"You has just configured the calculator to ADD (sum) when the key 'ENTER' be pressed.",
            u"Você acabou de configurar a calculadora para SOMAR quando a tecla 'ENTER' for acionada."}) +
        cr + cr +
        tr({u"To obtain the RESULT of the calculations, press the key '=' or the key 'NumLock' of the "
            "numeric keyboard.",
            u"Para obter o RESULTADO dos cálculos, pressione a tecla '=' ou a tecla 'NumLock' do "
            "teclado numérico."}) +
        cr + cr + tr({u"==> ATTENTION:", u"==> ATENÇÃO:"}) + cr +
        tr({u"The keys + (add) and - (subtract) now is to convert typed values in positive number or "
            "negative number. To add the number typed in the calculations, press 'ENTER'.",
            u"As Teclas + (somar) e - (subtrair) agora servem para converter o número digitado em "
            "negativo ou positivo. Para incluir o número digitado no cálculo use a tecla 'ENTER'."});
    services().boxes.message(text, tr({u" Notify", u" Aviso"}), MsgIcon::Information, MsgButtons::Ok);
}

void frmCalcula::mnuIgual_Click() {
    mnuIgual.Checked = true;
    mnuEnter.Checked = false;
    chkMais.Top = 1380;
    chkMais.Height = 315;
    chkMais.Caption = QStringLiteral("+");
    storeEnterMode(false);
}

void frmCalcula::Form_KeyDown(int& KeyCode, int Shift) {
    // The menu's keys on every desktop: the Menu key, Shift+F10.
    if (KeyCode == vk::Apps || (KeyCode == vk::F10 && (Shift & 7) == 1)) {
        KeyCode = 0;
        openMenu(&lblMenu);
        return;
    }
    switch (KeyCode) {
    case vk::Escape: services().windows.close(*this); return;
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down: return;
    case vk::F2:
        // The command takes the key: it must not reach the tape it has just unlocked.
        mnuEditar_Click();
        KeyCode = 0;
        return;
    case vk::F3: mnuLocalizar_Click(); return;
    case vk::F5: mnuData_Click(); return;
    case vk::NumLock:
        if (mnuEnter.Checked) feedKey('=');
        return;
    case vk::PageUp:
    case vk::PageDown:
    case vk::End:
    case vk::Home: return;
    default: SetFocus(txtEntrada); return;
    }
}

void frmCalcula::Form_KeyUp(int& KeyCode, int /*Shift*/) {
    keepNumLockOn();
    releaseKeys(*this, KeyCode);
    switch (KeyCode) {
    case vk::F1: mnuAjuda_Click(); break;
    case vk::F4: mnuOcultar_Click(); break;
    case vk::F6: mnuOutra_Click(); break;
    case vk::F7: mnuWindows_Click(); break;
    case vk::F8: mnuTempo_Click(); break;
    default: break;
    }
}

void frmCalcula::lblMenu_Click() { openMenu(nullptr); }

void frmCalcula::openMenu(const Control* at) {
    // The menu shows an edit as it stands ("Edit List" checked): choosing
    // nothing goes on editing, "Edit List" ends the edit, and any other
    // command runs once the edit is closed, so nothing it writes or feeds
    // lands in the unlocked tape.
    mnuEstornar.Enabled = canVoid();
    WindowSystem& windows = services().windows;
    MenuItem* chosen = at ? windows.popupMenuAt(mnu1, *at) : windows.popupMenu(mnu1);
    if (!chosen || !chosen->Click) return;
    if (chosen != &mnuEditar) endTapeEdit();
    chosen->Click();
}

void frmCalcula::lblVisor_MouseUp(int /*Index*/, int Button, int /*Shift*/, int /*X*/, int /*Y*/) {
    if (Button == RightButton) lblMenu_Click();
}

}  // namespace vq
