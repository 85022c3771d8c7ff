// Editing the tape, and the tape's own key and focus events.
#include "engine/frm_calcula.h"
#include "shell/tape_record.h"

namespace vq {

namespace {

constexpr int kLineGrowth = 19;
constexpr int kInsert = 45;

// The tape file has no escape for a double quote and holds Windows-1252
// only: a character it cannot keep would be lost at the next start-up.
bool keepsInTapeFile(QChar ch) {
    if (ch == QLatin1Char('"')) return false;
    return ch == QLatin1Char('?') || toWindows1252(QStringView(&ch, 1)) != QByteArrayLiteral("?");
}

}  // namespace

void frmCalcula::wireTapeEvents() {
    txtFita.KeyPress = [this](int& k) { txtFita_KeyPress(k); };
    txtFita.KeyDown = [this](int& k, int s) { txtFita_KeyDown(k, s); };
    txtFita.GotFocus = [this] { txtFita_GotFocus(); };
    txtFita.LostFocus = [this] { txtFita_LostFocus(); };
    txtFita.DblClick = [this] { txtFita_DblClick(); };
}

void frmCalcula::mnuEditar_Click() {
    if (mnuEditar.Checked) {
        injectKey(vk::Tab, 9);
        return;
    }
    if (!txtFita.Text().endsWith(QStringLiteral("==") + pv_.QuebraLinha)) {
        services().boxes.message(
            tr({u"You only can edit or alter the list (ribbon) after finishing the calculation that is "
                "in process.",
                u"Você só pode editar ou alterar a lista (fita) após terminar o cálculo que está em "
                "andamento."}),
            tr({u" Attention", u" Atenção"}), MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    mnuEditar.Checked = true;
    KeyPreview = false;
    // Unlocked before the blank goes in: a write to the locked tape runs the
    // arithmetic, which would take a number typed before the edit as an entry.
    txtFita.Locked = false;
    txtFita.replaceTail(0, QStringLiteral(" "));
    SetFocus(txtFita);
    txtFita.SetSelStart(int(txtFita.Text().size()));
    txtFita.BackColor = color(Role::EditingTape);
    txtFita.MaxLength = int(txtFita.Text().size()) + kLineGrowth;
}

void frmCalcula::txtFita_KeyPress(int& KeyAscii) {
    if (txtFita.Locked) {
        // The locked tape passes typing on to the entry field, once.
        SetFocus(txtEntrada);
        if (KeyAscii == ',' || KeyAscii == '.') {
            txtEntrada.SetText(pv_.SepDecimal);
            txtEntrada.SetSelStart(18);
        } else if (KeyAscii >= '0' && KeyAscii <= '9') {
            txtEntrada.SetText(QString(QChar(KeyAscii)));
            txtEntrada.SetSelStart(18);
        } else {
            SelecionaEntrada();
        }
        return;
    }
    if (KeyAscii == 13) {
        KeyAscii = 0;
        txtFita.MaxLength = 0;
        QString more;
        if (!txtFita.Text().endsWith(QLatin1Char(' '))) more += QLatin1Char(' ');
        more += pv_.QuebraLinha + QLatin1Char(' ');
        txtFita.replaceTail(0, more);
        txtFita.SetSelStart(int(txtFita.Text().size()));
        txtFita.MaxLength = int(txtFita.Text().size()) + kLineGrowth;
        return;
    }
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii >= 32 && !keepsInTapeFile(QChar(KeyAscii))) KeyAscii = 0;
}

void frmCalcula::txtFita_KeyDown(int& KeyCode, int Shift) {
    if (txtFita.Locked) return;
    if (KeyCode == vk::F2) {
        KeyCode = 0;
        injectKey(vk::Tab, 9);
        return;
    }
    const bool paste = (KeyCode == 'V' && (Shift & 2) != 0) || (KeyCode == kInsert && (Shift & 1) != 0);
    if (!paste) return;
    KeyCode = 0;
    if (const auto text = services().clipboard.text()) pasteIntoTape(*text);
}

void frmCalcula::pasteIntoTape(const QString& text) {
    if (txtFita.Locked) return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = text[i];
        // Any line break, CR LF or a lone CR or LF, starts a line as Enter does.
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            ch = QChar(13);
        } else if (ch.unicode() < 32) {
            continue;  // a tab or another control character has no place on a tape line
        }
        int key = ch.unicode();
        txtFita_KeyPress(key);
        if (key != 0) txtFita.typeChar(QChar(key));
        if (txtFita.Locked) return;
    }
}

void frmCalcula::txtFita_GotFocus() { SelecionaEntrada(); }

void frmCalcula::txtFita_LostFocus() {
    TextoProcura.clear();
    mnuEditar.Checked = false;
    if (txtFita.Locked) return;
    txtFita.MaxLength = 0;
    const QString& t = txtFita.Text();
    QString more;
    if (!t.right(2).contains(QLatin1Char('\n'))) {
        if (!t.endsWith(QLatin1Char(' '))) more += QLatin1Char(' ');
        more += pv_.QuebraLinha + QLatin1Char(' ');
    }
    more += QString(20, QLatin1Char('=')) + pv_.QuebraLinha;
    txtFita.replaceTail(0, more);
    KeyPreview = true;
    txtFita.Locked = true;
    Timer1.Enabled = true;
    txtFita.BackColor = color(Role::TapeBack);
    SelecionaEntrada();
}

void frmCalcula::endTapeEdit() {
    if (txtFita.Locked) return;
    SetFocus(txtEntrada);
    // The entry cannot take the focus: the tape is left all the same.
    if (!txtFita.Locked) txtFita_LostFocus();
}

void frmCalcula::Form_QueryUnload(int& /*Cancel*/) { endTapeEdit(); }

}  // namespace vq
