#pragma once
// The date dialog: two masked date fields, four span fields with their
// buttons, the leap-day indicator and today's banner. Built afresh on every
// opening from the main window, shown modally; closing it posts the span
// onto the main window's tape. The arithmetic itself is in date_math.h.

#include "dates/date_math.h"
#include "engine/main_window_door.h"
#include "platform/controls/form.h"

#include <array>

namespace vq {

class frmData : public Form {
public:
    explicit frmData(MainWindowDoor& main);

    // --- controls, in design order
    Label lblHoje{"lblHoje"};
    std::array<Label, 2> lblData{Label{"lblData", 0}, Label{"lblData", 1}};
    std::array<TextBox, 2> txtData{TextBox{"txtData", 0}, TextBox{"txtData", 1}};
    TextBox txtAnos{"txtAnos"};
    TextBox txtMeses{"txtMeses"};
    TextBox txtSemanas{"txtSemanas"};
    TextBox txtDias{"txtDias"};
    std::array<CommandButton, 4> cmdCalcula{CommandButton{"cmdCalcula", 0}, CommandButton{"cmdCalcula", 1},
                                            CommandButton{"cmdCalcula", 2}, CommandButton{"cmdCalcula", 3}};
    Label Label1{"Label1"};
    Label lblBissextos{"lblBissextos"};

    // --- window life and the dialog-wide keys
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload() override;

    // --- the date fields (their overwrite editing is the text box's mask)
    void txtData_KeyPress(int Index, int& KeyAscii);
    void txtData_Change(int Index);
    void txtData_GotFocus(int Index);
    void txtData_LostFocus(int Index);
    void ValidaData(int Index);

    // --- the spans and the buttons
    void LimpaCampos();
    void lblBissextos_Change();
    void txtAnos_KeyPress(int& KeyAscii);
    void txtMeses_KeyPress(int& KeyAscii);
    void txtSemanas_KeyPress(int& KeyAscii);
    void txtDias_KeyPress(int& KeyAscii);
    void cmdCalcula_Click(int Index);

private:
    void buildDesign();
    void wireEvents();
    void applyCaptions(Language language);
    Language language() const;
    DateContext context() const;
    DateFields fields() const;
    void setFields(const DateFields& fields);
    void warn(const QString& text);

    MainWindowDoor& main_;
};

}  // namespace vq
