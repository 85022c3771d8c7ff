// The two date fields: what a digit typed into them clears, the weekday in
// the label, today offered in the final field, and the check on leaving.
// Their overwrite editing is the text box's mask.
#include "dates/frm_data.h"

namespace vq {

void frmData::txtData_KeyPress(int /*Index*/, int& KeyAscii) {
    // A new date makes the last results stale.
    if (KeyAscii != 8) LimpaCampos();
}

void frmData::txtData_Change(int Index) {
    const DateContext ctx = context();
    if (const auto date = readFieldDate(txtData[Index].Text(), ctx)) {
        const QString weekday = ctx.locale.formatDate(*date, QStringLiteral("dddd"));
        lblData[Index].SetCaption(weekday);
        // The field keeps its name; a screen reader hears the weekday after it.
        txtData[Index].AccessibleDescription = weekday;
        return;
    }
    txtData[Index].AccessibleDescription.clear();
    // The final date's name loses its colon once the field is reset.
    const Text name = Index == 0 ? Text(u"Initial Date:", u"Data Inicial:") : Text(u"Final Date", u"Data Final:");
    lblData[Index].SetCaption(name.in(language()));
}

void frmData::txtData_GotFocus(int Index) {
    if (Index == 1) {
        const DateContext ctx = context();
        const QString today = writeDate(ctx.today, ctx);
        if (!readFieldDate(txtData[1].Text(), ctx) && txtData[0].Text() != today) txtData[1].SetText(today);
    }
    txtData[Index].SetSelStart(0);
    txtData[Index].SetSelLength(10);
}

void frmData::txtData_LostFocus(int Index) { ValidaData(Index); }

void frmData::ValidaData(int Index) {
    const DateCheck check = validateDateText(txtData[Index].Text(), context());
    if (check.kind == DateCheck::Wrong) warn(dateWrongMessage(language()));
    txtData[Index].SetText(check.text);
    if (check.kind == DateCheck::Wrong) SetFocus(txtData[Index]);
}

}  // namespace vq
