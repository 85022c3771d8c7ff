/*
 * Shows a modal dialog that turns an entered amount into one signed line on the main window's
 * tape. OK only marks the dialog as accepted and asks for it to be closed; the work happens in the
 * unload query. Cancelling closes it without the mark, so nothing is posted.
 */
#include "support/demo_form.h"

namespace vq::test {

namespace {}  // namespace

frmDemo::frmDemo(MainWindowDoor& main) : Form(main.services(), main.palette()), main_(main) {
    Caption = QStringLiteral(" Demo");
    KeyPreview = true;
    FixedSize = true;
    MaxButton = false;
    Width = 3000;
    Height = 1800;
    ClientWidth = 2910;
    ClientHeight = 1440;
    Font = {QStringLiteral("Tahoma"), 8.25, false};

    txtValor.place(120, 120, 1500, 315);
    txtValor.MaxLength = 10;
    add(txtValor);
    fraOperacao.place(120, 480, 1500, 600);
    fraOperacao.Caption = QStringLiteral("Operation");
    add(fraOperacao);
    optSoma.place(120, 200, 1200, 255);
    optSoma.Caption = QStringLiteral("Add");
    optSoma.Value = true;
    optSoma.Container = &fraOperacao;
    add(optSoma);
    optSubtrai.place(120, 360, 1200, 255);
    optSubtrai.Caption = QStringLiteral("Subtract");
    optSubtrai.Container = &fraOperacao;
    add(optSubtrai);
    chkDobro.place(120, 1140, 1500, 255);
    chkDobro.Caption = QStringLiteral("Twice");
    add(chkDobro);
    cmdOk.place(1740, 120, 1050, 375);
    cmdOk.Caption = QStringLiteral("OK");
    cmdOk.Default = true;
    add(cmdOk);
    cmdCancela.place(1740, 600, 1050, 375);
    cmdCancela.Caption = QStringLiteral("Cancel");
    cmdCancela.Cancel = true;
    add(cmdCancela);

    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancela.Click = [this] { cmdCancela_Click(); };
}

void frmDemo::Form_Load() {
    Left = main_.windowLeft();
    Top = main_.windowTop();
    if (main_.language() == Language::Portuguese) Caption = QStringLiteral(" Demonstração");
}

void frmDemo::Form_Activate() {
    ++activations;
    SetFocus(txtValor);
}

// Digits and Backspace (8) keep their code; any other character is set to 0, signs and decimal
// symbols included.
void frmDemo::Form_KeyPress(int& KeyAscii) {
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    KeyAscii = 0;
}

void frmDemo::Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) { main_.keepNumLockOn(); }

void frmDemo::Form_QueryUnload(int& /*Cancel*/) {
    if (!accepted_) return;
    const auto value = main_.locale().value(txtValor.Text());
    // Text that does not read as a number posts no line, and Cancel is left as it was.
    if (!value) return;
    main_.closeRunningCalculation();
    const double amount = (chkDobro.Value == 1 ? 2 : 1) * *value;
    const QString text = main_.locale().format(amount, QStringLiteral("#,##0.00"));
    const QString symbol = optSubtrai.Value ? QStringLiteral("-") : QStringLiteral("+");
    // Pads the amount to 19 columns: 5 with Twice and Subtract gives "10,00" in the Portuguese
    // format, so 14 spaces, the amount and " -" make 21 characters.
    main_.postReport({QString(19 - text.size(), QLatin1Char(' ')) + text + QLatin1Char(' ') + symbol});
}

void frmDemo::cmdOk_Click() {
    accepted_ = true;
    services().windows.close(*this);
}

void frmDemo::cmdCancela_Click() { services().windows.close(*this); }

void openDemo(MainWindowDoor& main) {
    // A new object for each opening, so accepted_ starts false; it lives on the stack, so
    // showModal has to finish with it before returning.
    frmDemo dialog(main);
    main.services().windows.showModal(dialog);
}

}  // namespace vq::test
