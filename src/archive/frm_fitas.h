#pragma once
// The earlier-tapes window: the kept days, newest first, and the tape of the
// day chosen, read-only in the tape's own fixed-pitch layout, to find in,
// copy from, print and save. Built afresh at every opening, shown modally.

#include "archive/kept_tapes.h"
#include "engine/main_window_door.h"
#include "platform/controls/form.h"
#include "platform/locale/language.h"

#include <vector>

namespace vq {

class frmFitas : public Form {
public:
    explicit frmFitas(MainWindowDoor& main);

    // --- controls, in design order
    Label lblDias{"lblDias"};
    ListBox lstDias{"lstDias"};
    Label lblFita{"lblFita"};
    TextBox txtFita{"txtFita"};
    CommandButton cmdLocalizar{"cmdLocalizar"};
    CommandButton cmdImprimir{"cmdImprimir"};
    CommandButton cmdSalvar{"cmdSalvar"};
    CommandButton cmdFechar{"cmdFechar"};

    // The text last searched for in the tape shown; its focus loss clears it.
    QString TextoProcura;

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void lstDias_Click();
    void cmdLocalizar_Click();
    void cmdImprimir_Click();
    void cmdSalvar_Click();

    const std::vector<KeptTape>& kept() const { return kept_; }
    // The line a kept day shows in the list.
    QString listLine(const KeptTape& tape) const;

private:
    void buildDesign();
    void applyCaptions();
    QString tr(const Text& text) const;

    MainWindowDoor& main_;
    std::vector<KeptTape> kept_;
};

}  // namespace vq
