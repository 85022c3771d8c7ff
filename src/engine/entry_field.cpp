// The hidden entry field, the keypad and the display colours.
#include "engine/frm_calcula.h"
#include "engine/time_mode.h"

namespace vq {

// Turns typing and keypad clicks into the entry text and shows that text on the displays. Key
// presses are filtered to digits, backspace and the decimal separator; txtEntrada_Change then
// repairs the text, sets the length limit and formats the value, and lblVisor_Change colours it.
// Keypad handlers either inject characters, so that a click takes the same path as a key, or edit
// the entry themselves, as the sign and separator keys do. The shared state is Tag, the mnuDecimal
// and mnuTempo checks and pv_.SepDecimal.
void frmCalcula::SelecionaEntrada() {
    txtEntrada.MaxLength = mnuDecimal.Checked ? 10 : 14;
    txtEntrada.SetSelStart(0);
    txtEntrada.SetSelLength(20);
}

void frmCalcula::txtEntrada_KeyPress(int& KeyAscii) {
    if (KeyAscii == ',' || KeyAscii == '.') {
        // Either key gives the configured separator, so the point of a numeric keypad also works
        // where the comma is in use.
        KeyAscii = pv_.SepDecimal != QLatin1String(",") ? '.' : ',';
        return;
    }
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    // Zero swallows the key. A typed minus ends here too; toggleSign writes the sign into the text
    // instead.
    KeyAscii = 0;
}

void frmCalcula::txtEntrada_KeyDown(int& KeyCode, int /*Shift*/) {
    if ((KeyCode >= vk::Left && KeyCode <= vk::Down) || KeyCode == vk::Home || KeyCode == vk::End) SetFocus(txtFita);
}

void frmCalcula::txtEntrada_GotFocus() { txtFita.SetSelStart(int(txtFita.Text().size()) - 2); }

void frmCalcula::txtEntrada_Change() {
    const QString& sep = pv_.SepDecimal;
    const bool timeMode = mnuTempo.Checked;
    if (!Tag.isEmpty() && timeMode && txtEntrada.Text() != lblVisor[0].Caption())
        lblVisor[2].SetCaption(format(txtEntrada.Text(), QStringLiteral("#00:00:00")));

    const QString entry = txtEntrada.Text();
    const bool separatorAlone = !sep.isEmpty() && entry == sep;
    if (!separatorAlone && !loc_.readsAsNumber(entry)) {
        txtEntrada.SetText(QStringLiteral("0"));
        SelecionaEntrada();
        return;
    }
    if (separatorAlone) {
        txtEntrada.SetText(QStringLiteral("0") + sep);
        txtEntrada.SetSelStart(2);
    }

    const QString& text = txtEntrada.Text();
    const qsizetype p = sep.isEmpty() ? -1 : text.indexOf(sep);
    // Leaves room for six decimals, as many as the display picture shows: with "12.5" the
    // separator is at 2 and the limit is 9.
    if (p >= 0)
        txtEntrada.MaxLength = int(p) + 1 + 6;
    else
        txtEntrada.MaxLength = mnuDecimal.Checked ? 10 : 14;

    // Without a Tag the text is still repaired and limited, but the value display keeps what it
    // shows.
    if (Tag.isEmpty()) return;

    QString display;
    // A total continued in scientific form ("1E+20"), or one longer than the
    // cents mode lets anyone type ("100000000000000000" for 1E+17), is a
    // number as written, not cents. The sign is no digit: a negated 14-digit
    // entry is still cents.
    const qsizetype digits = text.size() - (text.startsWith(QLatin1Char('-')) ? 1 : 0);
    if (p >= 0 || mnuDecimal.Checked || text.contains(QLatin1Char('E')) || digits > 14) {
        display = fitVisor(format(text, QStringLiteral("#,##0.00####")));
    } else {
        const auto v = valueOf(text);
        if (!v) return;
        // Cents mode: the last two digits are the decimals. "1234" gives "12" and "34", so 12.34;
        // "5" is padded to "005" and gives 0.05. The three-digit minimum keeps a digit before the
        // separator.
        const QString s = format(std::abs(*v), QStringLiteral("#000"));
        display = (text.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString()) +
                  format(s.left(s.size() - 2), QStringLiteral("#,##0")) + sep + s.right(2);
    }
    lblVisor[0].SetCaption(timeMode ? ConverteTempo(lblVisor[2].Caption(), loc_) : display);
}

void frmCalcula::lblVisor_Change(int Index) {
    Label& v = lblVisor[Index];
    v.ForeColor = color(v.Caption().contains(QLatin1Char('-')) ? Role::NegativeInk : Role::DisplayInk);
}

void frmCalcula::mnuDecimal_Click() {
    mnuDecimal.Checked = !mnuDecimal.Checked;
    chkVirgula.Enabled = mnuDecimal.Checked;
}

void frmCalcula::toggleSign() {
    chkNeg.Value = 1;
    const QString& entry = txtEntrada.Text();
    if (entry.startsWith(QLatin1Char('-'))) {
        txtEntrada.SetText(entry.mid(1));
    } else {
        txtEntrada.SetText(QLatin1Char('-') + entry);
        // A zero would show no minus of its own, so it is written as text, which also makes
        // lblVisor_Change pick NegativeInk.
        if (isZero(lblVisor[0].Caption()))
            lblVisor[0].SetCaption(QStringLiteral("-0") + pv_.SepDecimal + QStringLiteral("00"));
    }
    txtEntrada.SetSelStart(int(txtEntrada.Text().size()));
}

// Keypad. A digit key sends its digit between double quotes: the quote's
// key-down brings the focus back to the entry field, and the key engine
// drops the quotes themselves.
void frmCalcula::chkNum_MouseUp(int Index) {
    chkNum[Index].Value = 0;
    injectChar(QLatin1Char('"'));
    injectChar(QChar(u'0' + Index));
    injectChar(QLatin1Char('"'));
}

void frmCalcula::chkNeg_MouseUp() {
    chkNeg.Value = 0;
    SetFocus(txtEntrada);
    toggleSign();
}

void frmCalcula::chkIgual_MouseUp() {
    chkIgual.Value = 0;
    injectChar(QLatin1Char('='));
}

void frmCalcula::chkPercent_MouseUp() {
    chkPercent.Value = 0;
    injectChar(QLatin1Char('%'));
}

void frmCalcula::chkBack_MouseUp() {
    chkBack.Value = 0;
    SetFocus(txtEntrada);
    injectKey(vk::Back, 8);
}

void frmCalcula::chkMais_MouseUp() {
    // The same choice as in feedAdd: while Enter is the adding key, plus is sent as Enter.
    if (mnuEnter.Checked)
        injectKey(vk::Return, 13);
    else
        injectChar(QLatin1Char('+'));
}

void frmCalcula::chkMenos_MouseUp() { injectChar(QLatin1Char('-')); }
void frmCalcula::chkVezes_MouseUp() { injectChar(QLatin1Char('*')); }
void frmCalcula::chkDividir_MouseUp() { injectChar(QLatin1Char('/')); }

void frmCalcula::chkVirgula_MouseUp() {
    const QString& sep = pv_.SepDecimal;
    // "12" with nothing selected becomes "12."; a selected entry, or one that already has a
    // separator, starts again as "0.".
    if (!txtEntrada.Text().contains(sep) && txtEntrada.SelLength() == 0)
        txtEntrada.SetText(txtEntrada.Text() + sep);
    else
        txtEntrada.SetText(QStringLiteral("0") + sep);
    txtEntrada.SetSelStart(int(txtEntrada.Text().size()));
    SetFocus(txtEntrada);
}

}  // namespace vq
