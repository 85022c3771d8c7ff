// txtFita_Change: the arithmetic runs here, on every write to the read-only
// tape, reading the state at the moment of the write.
#include "engine/tape_arithmetic.h"

#include "engine/frm_calcula.h"
#include "engine/tape_line.h"
#include "engine/time_mode.h"

#include <cmath>

namespace vq {

OperatorStep applyOperator(QStringView pending, QStringView lastKey, double total, double value) {
    if (pending == u"+") return {total + value};
    if (pending == u"-") return {total - value};
    if (pending == u"*") return {total * value};
    if (pending == u"/") return {value != 0 ? std::optional(total / value) : std::nullopt};
    if (pending == u"%") {
        // After "+" the percentage is added, after "-" taken off; after any
        // other key (a product, a quotient, Enter) it is the share alone.
        double f = value / 100;
        if (lastKey == u"+")
            f = value / 100 + 1;
        else if (lastKey == u"-")
            f = (100 - value) / 100;
        return {total * f, true};
    }
    return {};
}

void frmCalcula::txtFita_Change() {
    if (!txtFita.Locked) return;
    const QString& sep = pv_.QuebraLinha;
    const bool timeMode = mnuTempo.Checked;

    // A total line just written counts no item. What counts is an entry, and
    // the state before it is kept so that a void can go back to it.
    if (tapeline::kindOf(tapeline::lastLine(txtFita.Text(), sep)) != tapeline::LineKind::Total && Visible &&
        isNonZero(txtEntrada.Text())) {
        recordEntry();
        if (const auto count = valueOf(lblVisor[1].Caption()))
            lblVisor[1].SetCaption(format(*count + 1, QStringLiteral("000")));
    }

    txtFita.ForeColor = txtFita.BackColor;

    if (isNonZero(txtEntrada.Text())) {
        const auto d = valueOf(lblVisor[0].Caption());
        const auto t = runningTotal();
        if (d && t) {
            const OperatorStep step = applyOperator(Tag, TeclaOper, *t, *d);
            if (step.closes) requestTotal();
            // An overflow is a failing step: the running total stays a number,
            // and in time mode a duration that the tape's value column holds.
            if (step.total && std::isfinite(*step.total)) {
                const QString total = format(*step.total, QStringLiteral("#,##0.00####"));
                if (!timeMode || ConverteTempo(total, loc_).size() <= 19) lblTotal.SetCaption(total);
            }
        }
    }

    if (totalRequested()) {
        Tag.clear();
        lblTotal.Tag.clear();
        // Saved once the key that made it is fully handled.
        if (!timeMode) totalToSave_ = true;
        // Every entry voided: the total is still the reset "0", written as any total.
        if (!timeMode && lblTotal.Caption() == QLatin1String("0"))
            lblTotal.SetCaption(format(0, QStringLiteral("#,##0.00####")));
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
        txtFita.replaceTail(0, tapeline::countLine(lblVisor[1].Caption()) + sep +
                                   tapeline::totalLine(lblTotal.Caption()) + sep + tapeline::kSeparator + sep);
        lblVisor[1].SetCaption(QStringLiteral("000"));
        lblTotal.SetCaption(QStringLiteral("0"));
        // A total cannot be voided, nor the entries it closed.
        voidHistory_.clear();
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

    txtFita.ForeColor = color(Role::TapeInk);
}

}  // namespace vq
