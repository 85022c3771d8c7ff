// The start-up steps that restore the placement and the switches, and the
// close that saves them.
#include "engine/frm_calcula.h"
#include "shell/settings_table.h"

namespace vq {

namespace {

constexpr int kWindowWidth = 3300;

SettingsTable settingsOf(frmCalcula& f) {
    return SettingsTable(f.services().settings, f.locale(), f.services().screen);
}

}  // namespace

void frmCalcula::setWindowHeight(int twips) {
    const int frame = Height - ClientHeight;
    Height = twips;
    ClientHeight = twips - frame;
}

void frmCalcula::restorePlacement() {
    // Every window opens at the zoom last chosen, before it is placed by its zoomed size.
    SetZoom(settingsOf(*this).zoom());
    if (secondInstance()) {
        // A second instance is a small scratch window beside the first.
        mnuOcultar_Click();
        return;
    }
    const SettingsTable settings = settingsOf(*this);
    Screen& screen = services().screen;
    const int screenWidth = screen.widthTwips(), screenHeight = screen.heightTwips();

    // The least height that still shows the displays, the keypad when it is
    // shown and the bottom line below an empty tape; a stored height below it
    // would give a window too small to map, or to use, that nobody could
    // find to close.
    const bool keypadHidden = settings.flag(Setting::Oculte);
    const int least = Height - ClientHeight + kBelowTape + (keypadHidden ? 0 : fraTeclado.Height);
    if (const auto height = settings.number(Setting::CalcHeight, least)) setWindowHeight(*height);
    if (screenHeight > 0 && zoomed(Height) > screenHeight) setWindowHeight(screenHeight * 100 / Zoom);
    if (const auto top = settings.number(Setting::CalcTop)) Top = *top;
    // The height is the design's, the places are the screen's: the window
    // covers its zoomed size.
    if (Top < 0 || (screenHeight > 0 && Top + zoomed(Height) > screenHeight)) Top = 0;
    // The stored right edge less the width the window always ends up with,
    // so a restart never moves it.
    const int width = zoomed(kWindowWidth);
    if (const auto right = settings.number(Setting::CalcLeft)) Left = *right - width;
    if (Left < 0 || (screenWidth > 0 && Left + width > screenWidth)) Left = 0;

    // The stored height already is the height without the keypad.
    if (keypadHidden) {
        fraTeclado.Visible = false;
        mnuOcultar.Checked = true;
    }
}

void frmCalcula::restoreSwitches() {
    const SettingsTable settings = settingsOf(*this);
    mnuAparencia_Click(int(settings.look()));
    if (settings.flag(Setting::CalcEnter2)) mnuEnter_Click();
    if (!settings.flag(Setting::Decimal)) mnuDecimal_Click();
    if (settings.flag(Setting::Visivel)) mnuVisivel_Click();
}

void frmCalcula::closeDown(bool interactive) {
    // A tape saved in the middle of an edit would end in a comment line.
    endTapeEdit();
    // Saved in time mode the state could not be restored into a plain one.
    if (mnuTempo.Checked) mnuTempo_Click();
    totalToSave_ = false;
    // A session that ends waits on nobody: a box would hold the logout or
    // the kill for as long as no one answers it.
    saveTapeFile(interactive);
    if (secondInstance()) return;  // only the first instance keeps settings

    if (interactive) {
        Visible = false;
        // A hidden window that is closing takes nothing more from the clipboard.
        Timer1.Enabled = false;
    }
    SettingsTable settings = settingsOf(*this);
    if (!Minimized) {
        settings.write(Setting::CalcHeight, Height);
        settings.write(Setting::CalcTop, Top);
        settings.write(Setting::CalcLeft, Left + zoomed(kWindowWidth));
    }
    settings.write(Setting::Zoom, Zoom);
    for (std::size_t i = 0; i < mnuAparencia.size(); ++i)
        if (mnuAparencia[i].Checked) settings.write(Setting::FitaEscura, SettingsTable::Look(i));
    settings.write(Setting::CalcEnter2, mnuEnter.Checked);
    settings.write(Setting::Oculte, mnuOcultar.Checked);
    settings.write(Setting::Visivel, mnuVisivel.Checked);
    settings.write(Setting::Decimal, mnuDecimal.Checked);
    if (interactive && aboutAtClose()) {
        MostraSobre();
        // Yes there opens the web site: a browser that cannot be opened is
        // still told before the end.
        services().processes.waitForOpeners();
    }
}

void frmCalcula::Form_Unload() { closeDown(true); }

void frmCalcula::endSession() { closeDown(false); }

void frmCalcula::storeEnterMode(bool advanced) {
    SettingsTable(services().settings, loc_, services().screen).write(Setting::CalcEnter2, advanced);
}

}  // namespace vq
