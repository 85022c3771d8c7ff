// Form_KeyPress: where typed characters become entries and operators on the
// tape. Each write to the tape runs txtFita_Change before it returns, so the
// order of the writes and of the changes to the pending operator matters.
#include "engine/frm_calcula.h"
#include "engine/tape_line.h"
#include "engine/time_mode.h"

namespace vq {

namespace {

void entryReset(frmCalcula& f) {
    f.txtEntrada.SetText(QStringLiteral("0"));
    f.SelecionaEntrada();
}

// An operator on a zero entry only changes the symbol of the last line.
void writeOrReplace(frmCalcula& f, const QString& valueText, const QString& symbol) {
    // The test reads the entry, while valueText comes from a display. After "5 +" the entry is 0,
    // so "*" turns that line's "+" into "*" and adds no line.
    if (f.isZero(f.txtEntrada.Text()))
        f.replaceLastOperator(symbol);
    else
        f.writeLine(valueText, symbol);
}

// Setting the key to 0 takes the "-" away from the entry, which gets its sign here; the caret then
// goes to the end so that digits follow the sign.
void negateStart(frmCalcula& f, int& KeyAscii) {
    KeyAscii = 0;
    // A second "-" before any digit would give "--0", which the entry turns
    // back into a positive "0" under a "-0,00" display.
    if (f.txtEntrada.Text().startsWith(QLatin1Char('-'))) return;
    f.chkNeg.Value = 1;
    f.txtEntrada.SetText(QLatin1Char('-') + f.txtEntrada.Text());
    f.txtEntrada.SetSelStart(int(f.txtEntrada.Text().size()));
    if (f.isZero(f.lblVisor[0].Caption()))
        f.lblVisor[0].SetCaption(QStringLiteral("-0") + f.process().SepDecimal + QStringLiteral("00"));
}

}  // namespace

// KeyAscii is both input and result: 0 swallows the key, and digits keep their code. A key passes
// through the commands, then the refills of a zero entry, then the operators; only an operator
// that reaches the tape gets to the state changes at the end.
void frmCalcula::Form_KeyPress(int& KeyAscii) {
    const bool timeMode = mnuTempo.Checked;
    const bool advanced = mnuEnter.Checked;
    // A reference, so the caption is read when the line is written, after the refills below have
    // changed the entry.
    Label& valueSource = timeMode ? lblVisor[2] : lblVisor[0];

    if (KeyAscii == '"') {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii >= '0' && KeyAscii <= '9') chkNum[KeyAscii - '0'].Value = 1;

    switch (KeyAscii) {
    case 1: toggleSign(); break;
    case 3: mnuCopiar_Click(); break;
    case 7: mnuImprimir_Click(1); break;
    case 8: chkBack.Value = 1; break;
    case 10: mnuJuro_Click(); break;
    case 12: mnuLimpar_Click(); break;
    // Enter becomes code 2 in the Advanced mode, not "+", because "+" there only makes the entry
    // positive. Otherwise it becomes 61, the "=".
    case 13: KeyAscii = advanced ? 2 : 61; break;
    case 15: mnuAnteriores_Click(); break;
    case 16: mnuImprimir_Click(0); break;
    case 19: mnuSalvar_Click(); break;
    case 20: mnuExtenso_Click(); break;
    case 26:
        // A void changes no entry being typed: nothing else runs for the key.
        KeyAscii = 0;
        mnuEstornar_Click();
        return;
    case ',':
    case '.':
        // The limit grows from 18 to 24 to make room for decimals. Returning here skips the refill
        // below, so a separator never brings back the last total.
        if (!timeMode && mnuDecimal.Checked) {
            chkVirgula.Value = 1;
            txtEntrada.MaxLength += 6;
        } else {
            KeyAscii = 0;
        }
        return;
    default: break;
    }

    // Tested after the switch so that an Enter turned into "=" presses the key too.
    if (KeyAscii == '=') chkIgual.Value = 1;

    // After a total its value stays in the display: an operator takes it as
    // the first number of the next calculation, a digit starts afresh.
    {
        const auto total = runningTotal();
        const auto entry = valueOf(txtEntrada.Text());
        if (total && *total == 0 && entry && *entry == 0 && isNonZero(lblVisor[0].Caption())) {
            txtEntrada.MaxLength = 18;
            if (timeMode) {
                const QString& t = lblVisor[2].Caption();
                const qsizetype colon = t.indexOf(QLatin1Char(':'));
                // Drops the colons: "12:34:56" becomes "123456".
                txtEntrada.SetText(colon < 0 ? t : t.left(colon) + t.mid(colon + 1, 2) + t.right(2));
            } else {
                txtEntrada.SetText(fitVisor(lblVisor[0].Caption()));
            }
            SelecionaEntrada();
        }
    }

    // Repeats the previous entry: in the Traditional mode, a second "+" after "5 +" adds 5 again.
    // A different operator finds the entry still zero and only changes the symbol.
    if (!timeMode && isZero(txtEntrada.Text()) &&
        (KeyAscii == 2 || (mnuIgual.Checked && OperAnterior == QString(QChar(KeyAscii))))) {
        txtEntrada.MaxLength = 18;
        txtEntrada.SetText(EntradaAnterior);
        SelecionaEntrada();
    }

    switch (KeyAscii) {
    case 2:
    case '+':
        if (isZero(lblVisor[0].Caption())) {
            entryReset(*this);
            return;
        }
        if (KeyAscii == '+' && advanced) {
            if (txtEntrada.Text().contains(QLatin1Char('-'))) {
                // Cuts the first character, so the sign must lead: "-25" becomes "25".
                txtEntrada.SetText(txtEntrada.Text().mid(1));
                chkNeg.Value = 1;
            }
            txtEntrada.SetSelStart(int(txtEntrada.Text().size()));
            KeyAscii = 0;
            return;
        }
        writeOrReplace(*this, valueSource.Caption(), QStringLiteral("+"));
        // Code 2 has no case in the later switch that presses the operator keys.
        if (advanced) chkMais.Value = 1;
        // Set after the write, so the tape's change handler still finds the previous pending
        // operator.
        Tag = QStringLiteral("+");
        break;
    case '%':
        if (timeMode) return;
        // A percentage needs a running total to apply to; a total that is not a number counts as
        // zero.
        if (isZero(lblVisor[0].Caption()) || isZero(txtEntrada.Text()) || runningTotal().value_or(0) == 0) {
            entryReset(*this);
            return;
        }
        chkPercent.Value = 1;
        // Unlike the other operators, "%" is set before the write, so the tape's change handler
        // already sees it.
        Tag = QStringLiteral("%");
        writeLine(lblVisor[0].Caption(), QStringLiteral("%"));
        break;
    case '*':
        if (isZero(lblVisor[0].Caption())) {
            entryReset(*this);
            return;
        }
        writeOrReplace(*this, valueSource.Caption(), QStringLiteral("*"));
        Tag = QStringLiteral("*");
        break;
    case '-':
        if (isZero(lblVisor[0].Caption())) {
            negateStart(*this, KeyAscii);
            return;
        }
        if (advanced) {
            if (!txtEntrada.Text().contains(QLatin1Char('-')))
                negateStart(*this, KeyAscii);
            else
                KeyAscii = 0;
            return;
        }
        writeOrReplace(*this, valueSource.Caption(), QStringLiteral("-"));
        Tag = QStringLiteral("-");
        break;
    case '/':
        if (isZero(lblVisor[0].Caption())) {
            entryReset(*this);
            return;
        }
        writeOrReplace(*this, valueSource.Caption(), QStringLiteral("\u00F7"));
        // The tape shows "÷", but Tag keeps the typed "/", which the repeat test compares with the
        // key.
        Tag = QStringLiteral("/");
        break;
    case '=':
        // With no open calculation, "=" requests no total: it puts a separator on the tape and
        // resets.
        if (tapeClosed()) {
            KeyAscii = 0;
            txtFita.replaceTail(0, tapeline::kSeparator + pv_.QuebraLinha);
            LimpaTudo();
            return;
        }
        // Must precede the write, whose change handler looks for this request.
        requestTotal();
        writeOrReplace(*this, valueSource.Caption(), QStringLiteral("="));
        // Tested once the total is written, so this check cannot cut a calculation short.
        if (txtFita.Text().size() > kTapeLimit) mnuLimpar_Click();
        break;
    default: return;
    }
    switch (KeyAscii) {
    case '/': chkDividir.Value = 1; break;
    case '*': chkVezes.Value = 1; break;
    case '+': chkMais.Value = 1; break;
    case '-': chkMenos.Value = 1; break;
    default: break;
    }
    // Copied before an empty Tag falls back to "+" below: an empty OperAnterior matches no key, so
    // nothing repeats.
    OperAnterior = Tag;
    TeclaOper = QString(QChar(KeyAscii));
    txtEntrada.SetText(QStringLiteral("0"));
    SelecionaEntrada();
    if (!Tag.isEmpty()) {
        // The running total in the display lets the next operator pass the zero tests while the
        // entry is 0.
        lblVisor[0].SetCaption(fitVisor(lblTotal.Caption()));
        if (timeMode) lblVisor[2].SetCaption(ConverteTempo(lblTotal.Caption(), loc_));
    } else {
        Tag = QStringLiteral("+");
    }
}

}  // namespace vq
