// How the other areas and windows drive the engine: by character codes fed
// to the key engine, and by blocks of lines posted onto the tape.
#include "engine/frm_calcula.h"
#include "engine/tape_line.h"

namespace vq {

void frmCalcula::feedKey(int KeyAscii) { Form_KeyPress(KeyAscii); }

void frmCalcula::feedTotal() {
    feedKey('=');
    chkIgual.Value = 0;
}

void frmCalcula::feedAdd() {
    feedKey(mnuEnter.Checked ? 13 : '+');
    chkMais.Value = 0;
}

void frmCalcula::enterNumber(const QString& number, bool selectEntry) {
    txtEntrada.MaxLength = 18;
    // Fitted, not cut: a long number keeps its whole value, as on the display.
    txtEntrada.SetText(fitVisor(format(number, QStringLiteral("#,##0.00####"))));
    if (selectEntry) SelecionaEntrada();
    feedAdd();
}

void frmCalcula::closeRunningCalculation() {
    if (!tapeClosed()) feedTotal();
    chkIgual.Value = 0;
}

void frmCalcula::postClosingReport(const QStringList& lines) {
    // A zero entry: a number typed before the dialog opened is not added by the lines.
    Tag = QStringLiteral("T");
    txtEntrada.SetText(QStringLiteral("0"));
    closeRunningCalculation();
    postBlock(lines, TapeLimit::OfferToClear);
    LimpaTudo();
}

void frmCalcula::postBlock(const QStringList& lines, TapeLimit limit) {
    if (limit == TapeLimit::OfferToClear && txtFita.Text().size() > kTapeLimit) mnuLimpar_Click();
    // With a zero entry the tape arithmetic neither counts nor computes.
    if (isNonZero(txtEntrada.Text())) txtEntrada.SetText(QStringLiteral("0"));
    const QString& end = process().QuebraLinha;
    txtFita.replaceTail(0, tapeline::joined(lines, end) + tapeline::kSeparator + end);
    // Saved as a total is, once the event that posted it is handled.
    totalToSave_ = true;
}

}  // namespace vq
