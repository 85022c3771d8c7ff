// txtFita_Change: the arithmetic runs here, on every write to the read-only
// tape, reading the state at the moment of the write.
#include "engine/frm_calcula.h"
#include "engine/time_mode.h"

#include <cmath>

namespace vq {

void frmCalcula::txtFita_Change() {
    if (!txtFita.Locked) return;
    const QString& sep = pv_.QuebraLinha;
    const bool timeMode = mnuTempo.Checked;

    {
        const QString& t = txtFita.Text();
        const QChar fourth = t.size() >= 4 ? t[t.size() - 4] : QChar();
        if (fourth != QLatin1Char('T') && fourth != QLatin1Char('E') && Visible && isNonZero(txtEntrada.Text())) {
            if (const auto count = valueOf(lblVisor[1].Caption()))
                lblVisor[1].SetCaption(format(*count + 1, QStringLiteral("000")));
        }
    }

    txtFita.ForeColor = txtFita.BackColor;

    if (isNonZero(txtEntrada.Text())) {
        const auto d = valueOf(lblVisor[0].Caption());
        const auto t = valueOf(lblTotal.Caption());
        if (d && t) {
            std::optional<double> result;
            if (Tag == QLatin1String("+")) {
                result = *t + *d;
            } else if (Tag == QLatin1String("-")) {
                result = *t - *d;
            } else if (Tag == QLatin1String("*")) {
                result = *t * *d;
            } else if (Tag == QLatin1String("/")) {
                if (*d != 0) result = *t / *d;
            } else if (Tag == QLatin1String("%")) {
                double f = *d / 100;
                if (TeclaOper == QLatin1String("+"))
                    f = *d / 100 + 1;
                else if (TeclaOper == QLatin1String("-"))
                    f = (100 - *d) / 100;
                result = *t * f;
                lblTotal.Tag = QStringLiteral("T");
            }
            // An overflow is a failing step: the running total stays a number,
            // and in time mode a duration that the tape's value column holds.
            if (result && std::isfinite(*result)) {
                const QString total = format(*result, QStringLiteral("#,##0.00####"));
                if (!timeMode || ConverteTempo(total, loc_).size() <= 19) lblTotal.SetCaption(total);
            }
        }
    }

    if (lblTotal.Tag == QLatin1String("T")) {
        Tag.clear();
        lblTotal.Tag.clear();
        // Saved once the key that made it is fully handled.
        if (!timeMode) totalToSave_ = true;
        Clipboard& clip = services().clipboard;
        clip.clear();
        if (timeMode) lblTotal.SetCaption(ConverteTempo(lblTotal.Caption(), loc_));
        clip.setText(ClipSaida.isEmpty() ? lblTotal.Caption() : ClipSaida);
        if (const auto placed = clip.text()) ClipVisto = *placed;
        ClipSaida.clear();
        if (timeMode) {
            lblVisor[0].SetCaption(ConverteTempo(lblTotal.Caption(), loc_));
            lblVisor[2].SetCaption(lblTotal.Caption());
        } else {
            lblVisor[0].SetCaption(lblTotal.Caption());
        }
        const QString& total = lblTotal.Caption();
        const QString shown = total.left(18);
        txtFita.replaceTail(0, QLatin1Char(' ') + lblVisor[1].Caption() + QString(17, QLatin1Char(' ')) + sep +
                                   QString(19 - shown.size(), QLatin1Char(' ')) + shown +
                                   (total.size() < 19 ? QStringLiteral(" T") : QStringLiteral(" E")) + sep +
                                   kSeparatorLine + sep);
        lblVisor[1].SetCaption(QStringLiteral("000"));
        lblTotal.SetCaption(QStringLiteral("0"));
    }

    if (Tag != QLatin1String("%") && !Tag.isEmpty() && !txtEntrada.Text().isEmpty()) {
        OperAnterior = Tag;
        EntradaAnterior = txtEntrada.Text();
    }

    if (PosFita != 0) {
        const QString& t = txtFita.Text();
        const int start = PosFita;
        const qsizetype cr = t.indexOf(QLatin1Char('\r'), std::max(0, start - 1));
        if (cr >= 0) {
            txtFita.SetSelStart(start);
            txtFita.SetSelLength(int(cr + 1) - start);
        }
    } else {
        txtEntrada_GotFocus();
    }
    PosFita = 0;

    txtFita.ForeColor = rgb(0, 0, 255);
}

}  // namespace vq
