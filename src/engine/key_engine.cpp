// Form_KeyPress: where typed characters become entries and operators on the
// tape. Each write to the tape runs txtFita_Change before it returns, so the
// order of the writes and of the changes to the pending operator matters.
#include "engine/frm_calcula.h"
#include "engine/time_mode.h"

namespace vq {

void frmCalcula::entryReset() {
    txtEntrada.SetText(QStringLiteral("0"));
    SelecionaEntrada();
}

// An operator on a zero entry only changes the symbol of the last line.
void frmCalcula::writeOrReplace(const QString& valueText, const QString& symbol) {
    if (IsZero(txtEntrada.Text()))
        ReplaceLastOperator(symbol);
    else
        WriteLine(valueText, symbol);
}

void frmCalcula::negateStart(int& KeyAscii) {
    KeyAscii = 0;
    // A second "-" before any digit would give "--0", which the entry turns
    // back into a positive "0" under a "-0,00" display.
    if (txtEntrada.Text().startsWith(QLatin1Char('-'))) return;
    chkNeg.Value = 1;
    txtEntrada.SetText(QLatin1Char('-') + txtEntrada.Text());
    txtEntrada.SetSelStart(int(txtEntrada.Text().size()));
    if (IsZero(lblVisor[0].Caption()))
        lblVisor[0].SetCaption(QStringLiteral("-0") + pv_.SepDecimal + QStringLiteral("00"));
}

void frmCalcula::Form_KeyPress(int& KeyAscii) {
    const bool timeMode = mnuTempo.Checked;
    const bool advanced = mnuEnter.Checked;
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
    case 13: KeyAscii = advanced ? 2 : 61; break;
    case 16: mnuImprimir_Click(0); break;
    case 20: mnuExtenso_Click(); break;
    case ',':
    case '.':
        if (!timeMode && mnuDecimal.Checked) {
            pressVirgula(true);
            txtEntrada.MaxLength += 6;
        } else {
            KeyAscii = 0;
        }
        return;
    default: break;
    }

    if (KeyAscii == '=') chkIgual.Value = 1;

    // After a total its value stays in the display: an operator takes it as
    // the first number of the next calculation, a digit starts afresh.
    {
        const auto total = Val(lblTotal.Caption());
        const auto entry = Val(txtEntrada.Text());
        if (total && *total == 0 && entry && *entry == 0 && IsNonZero(lblVisor[0].Caption())) {
            txtEntrada.MaxLength = 18;
            if (timeMode) {
                const QString& t = lblVisor[2].Caption();
                const qsizetype colon = t.indexOf(QLatin1Char(':'));
                txtEntrada.SetText(colon < 0 ? t : t.left(colon) + t.mid(colon + 1, 2) + t.right(2));
            } else {
                txtEntrada.SetText(FitVisor(lblVisor[0].Caption()));
            }
            SelecionaEntrada();
        }
    }

    if (!timeMode && IsZero(txtEntrada.Text()) &&
        (KeyAscii == 2 || (mnuIgual.Checked && OperAnterior == QString(QChar(KeyAscii))))) {
        txtEntrada.MaxLength = 18;
        txtEntrada.SetText(EntradaAnterior);
        SelecionaEntrada();
    }

    switch (KeyAscii) {
    case 2:
    case '+':
        if (IsZero(lblVisor[0].Caption())) {
            entryReset();
            return;
        }
        if (KeyAscii == '+' && advanced) {
            if (txtEntrada.Text().contains(QLatin1Char('-'))) {
                txtEntrada.SetText(txtEntrada.Text().mid(1));
                chkNeg.Value = 1;
            }
            txtEntrada.SetSelStart(int(txtEntrada.Text().size()));
            KeyAscii = 0;
            return;
        }
        writeOrReplace(valueSource.Caption(), QStringLiteral("+"));
        if (advanced) chkMais.Value = 1;
        Tag = QStringLiteral("+");
        break;
    case '%':
        if (timeMode) return;
        if (IsZero(lblVisor[0].Caption()) || IsZero(txtEntrada.Text()) || IsZero(lblTotal.Caption())) {
            entryReset();
            return;
        }
        chkPercent.Value = 1;
        Tag = QStringLiteral("%");
        WriteLine(lblVisor[0].Caption(), QStringLiteral("%"));
        break;
    case '*':
        if (IsZero(lblVisor[0].Caption())) {
            entryReset();
            return;
        }
        writeOrReplace(valueSource.Caption(), QStringLiteral("*"));
        Tag = QStringLiteral("*");
        break;
    case '-':
        if (IsZero(lblVisor[0].Caption())) {
            negateStart(KeyAscii);
            return;
        }
        if (advanced) {
            if (!txtEntrada.Text().contains(QLatin1Char('-')))
                negateStart(KeyAscii);
            else
                KeyAscii = 0;
            return;
        }
        writeOrReplace(valueSource.Caption(), QStringLiteral("-"));
        Tag = QStringLiteral("-");
        break;
    case '/':
        if (IsZero(lblVisor[0].Caption())) {
            entryReset();
            return;
        }
        writeOrReplace(valueSource.Caption(), QStringLiteral("\u00F7"));
        Tag = QStringLiteral("/");
        break;
    case '=':
        if (TapeClosed()) {
            KeyAscii = 0;
            txtFita.ReplaceTail(0, kSeparatorLine + pv_.QuebraLinha);
            LimpaTudo();
            return;
        }
        lblTotal.Tag = QStringLiteral("T");
        writeOrReplace(valueSource.Caption(), QStringLiteral("="));
        if (txtFita.Text().size() > kTapeLimit) mnuLimpar_Click();
        break;
    default:
        return;
    }
    switch (KeyAscii) {
    case '/': chkDividir.Value = 1; break;
    case '*': chkVezes.Value = 1; break;
    case '+': chkMais.Value = 1; break;
    case '-': chkMenos.Value = 1; break;
    default: break;
    }
    OperAnterior = Tag;
    TeclaOper = QString(QChar(KeyAscii));
    txtEntrada.SetText(QStringLiteral("0"));
    SelecionaEntrada();
    if (!Tag.isEmpty()) {
        lblVisor[0].SetCaption(FitVisor(lblTotal.Caption()));
        if (timeMode) lblVisor[2].SetCaption(ConverteTempo(lblTotal.Caption(), loc_));
    } else {
        Tag = QStringLiteral("+");
    }
}

}  // namespace vq
