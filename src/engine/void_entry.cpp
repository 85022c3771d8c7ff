// Voiding the last entry of the open calculation. As on a paper roll nothing
// written is taken away: the voided line stays and a void line follows it,
// and the calculation goes back to the state kept before that entry.
#include "engine/frm_calcula.h"
#include "engine/tape_line.h"

namespace vq {

void frmCalcula::recordEntry() {
    // The value column of an entry line is the display it was written from;
    // kept as a shared copy, not read back from the tape, since every entry pays for this.
    const Label& written = mnuTempo.Checked ? lblVisor[2] : lblVisor[0];
    voidHistory_.push_back(
        {written.Caption(), lblTotal.Caption(), lblVisor[1].Caption(), Tag, OperAnterior, EntradaAnterior, TeclaOper});
}

bool frmCalcula::canVoid() const {
    return !voidHistory_.empty() && !mnuTempo.Checked && txtFita.Locked && !tapeClosed();
}

void frmCalcula::mnuEstornar_Click() {
    if (!canVoid()) return;
    const VoidRecord entry = std::move(voidHistory_.back());
    voidHistory_.pop_back();
    // With a zero entry the void line neither counts nor computes.
    txtEntrada.SetText(QStringLiteral("0"));
    txtFita.replaceTail(0, tapeline::voidLine(entry.value) + pv_.QuebraLinha);
    lblTotal.SetCaption(entry.total);
    lblVisor[1].SetCaption(entry.counter);
    Tag = entry.pending;
    OperAnterior = entry.operAnterior;
    EntradaAnterior = entry.entradaAnterior;
    TeclaOper = entry.teclaOper;
    // As after an operator: the running total in the display, the entry "0".
    lblVisor[0].SetCaption(runningTotal().value_or(0) == 0 ? QStringLiteral("0") + pv_.SepDecimal + QStringLiteral("00")
                                                           : fitVisor(lblTotal.Caption()));
    SelecionaEntrada();
    totalToSave_ = true;
}

}  // namespace vq
