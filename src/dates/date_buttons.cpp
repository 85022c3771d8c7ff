// The span fields, the four buttons and the leap-day indicator: the fields
// go through the pure calculation in date_math.h and come back.
#include "dates/frm_data.h"

namespace vq {

void frmData::LimpaCampos() {
    for (TextBox* span : {&txtAnos, &txtMeses, &txtSemanas, &txtDias}) span->SetText({});
    lblBissextos.SetCaption({});
}

void frmData::lblBissextos_Change() {
    const bool shown = LocaleText::lenientValue(lblBissextos.Caption()) != 0;
    lblBissextos.Visible = shown;
    Label1.Visible = shown;
}

// Typing a span asks for a new final date; typing years starts the span afresh.
void frmData::txtAnos_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) return;
    for (TextBox* span : {&txtMeses, &txtSemanas, &txtDias}) span->SetText({});
    lblBissextos.SetCaption({});
    txtData[1].SetText({});
}

void frmData::txtMeses_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) txtData[1].SetText({});
}

void frmData::txtSemanas_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) txtData[1].SetText({});
}

void frmData::txtDias_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13) txtData[1].SetText({});
}

void frmData::cmdCalcula_Click(int Index) {
    ValidaData(0);
    ValidaData(1);
    const DateCalculation calc = calculateDates(SplitUnit(Index), fields(), context());
    setFields(calc.fields);
    const QString message = calculationMessage(calc.result, language());
    if (!message.isEmpty()) warn(message);
    // After the initial-after-final warning the focus stays where it is.
    if (calc.result != DateCalculation::InitialAfterFinal) SetFocus(txtData[0]);
}

}  // namespace vq
