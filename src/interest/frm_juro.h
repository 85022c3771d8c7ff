#pragma once
// The interest dialog: finds the monthly rate built into an instalment plan,
// or the instalment for a rate, and posts the plan's schedule onto the main
// window's tape when it closes. Built afresh each time it opens.

#include "engine/main_window_door.h"
#include "interest/interest_math.h"
#include "platform/controls/form.h"

#include <array>

namespace vq {

class frmJuro : public Form {
public:
    explicit frmJuro(MainWindowDoor& main);

    // --- controls, in design order
    std::array<Label, 7> Label1{Label{"Label1", 0}, Label{"Label1", 1}, Label{"Label1", 2}, Label{"Label1", 3},
                                Label{"Label1", 4}, Label{"Label1", 5}, Label{"Label1", 6}};
    OptionButton Option1{"Option1"};
    OptionButton Option2{"Option2"};
    TextBox txtValVista{"txtValVista"};
    TextBox txtValPrest{"txtValPrest"};
    DropDown cbParcelas{"cbParcelas"};
    CommandButton cmdCalcular{"cmdCalcular"};
    TickBox chkEntrada{"chkEntrada"};
    TextBox txtValFinal{"txtValFinal"};
    TextBox txtJuroAp{"txtJuroAp"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel) override;
    void Option1_Click();
    void Option2_Click();
    void chkEntrada_Click();
    void cmdCalcular_Click();
    void txtValVista_GotFocus();
    void txtValPrest_GotFocus();
    void txtJuroAp_GotFocus();

    // The fields as the calculation and the report read them.
    InterestFields fields() const;

private:
    void buildDesign();
    void wireEvents();
    void applyCaptions(Language language);
    void writeFields(const InterestFields& fields);
    void showMessage(InterestMessage message);
    void moveFocus(InterestFocus focus);
    // The mode's result field: read-only, no tab stop, light cyan.
    void setInput(TextBox& box, bool input);

    MainWindowDoor& main_;
    bool activated_ = false;
};

}  // namespace vq
