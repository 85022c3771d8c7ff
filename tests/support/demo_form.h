#pragma once
// A small dialog, only in the tests, built the way the program's dialogs
// are: a Form of its own, built afresh for each opening and shown modally by
// a command of the main window; keys reach it through its key preview, its
// buttons through the mouse rules or Enter and Escape, and when it unloads
// after OK it posts a block onto the main window's tape.

#include "engine/main_window_door.h"
#include "platform/controls/form.h"

namespace vq::test {

class frmDemo : public Form {
public:
    explicit frmDemo(MainWindowDoor& main);

    TextBox txtValor{"txtValor"};
    Frame fraOperacao{"fraOperacao"};
    OptionButton optSoma{"optSoma"};
    OptionButton optSubtrai{"optSubtrai"};
    TickBox chkDobro{"chkDobro"};
    CommandButton cmdOk{"cmdOk"};
    CommandButton cmdCancela{"cmdCancela"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel) override;
    void cmdOk_Click();
    void cmdCancela_Click();

    int activations = 0;

private:
    MainWindowDoor& main_;
    bool accepted_ = false;
};

// The main window's command that opens it.
void openDemo(MainWindowDoor& main);

}  // namespace vq::test
