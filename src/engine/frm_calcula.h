#pragma once
// The main window: the tape, the entry field, the displays, the keypad and
// the popup menu, with the whole calculation state. The handlers are
// defined in the folder of their area (engine/, shell/, tape/, ...).

#include "engine/main_window_door.h"
#include "platform/controls/form.h"
#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"
#include "platform/services.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vq {

// Set once by the start-up and read everywhere after.
struct ProcessValues {
    QString QuebraLinha;
    QString SepDecimal;
    // The interface language; the behaviour's Portugues is language == Portuguese.
    Language language = Language::English;
    bool DiaMes = false;
    KeyboardTable EstadoTeclado{};
};

inline const QString kAppTitle = QStringLiteral(" Velmora Quintrel \u00AE");
constexpr int kTapeLimit = 21000;
// The client height under the tape, in twips: the displays and the bottom line.
constexpr int kBelowTape = 555;

class frmCalcula : public Form, public MainWindowDoor {
public:
    // The window starts in `palette`, the light look; the dark look is `dark`.
    frmCalcula(Services& services, const LocaleText& locale, const Palette& palette = lightPalette,
               const Palette& dark = darkPalette);
    ~frmCalcula() override;

    const LocaleText& locale() const override { return loc_; }

    // --- the door the dialogs use (main_window_door.h)
    Services& services() const override { return Form::services(); }
    const Palette& palette() const override { return Form::palette(); }
    Language language() const override { return pv_.language; }
    const QString& decimalSeparator() const override { return pv_.SepDecimal; }
    bool dayBeforeMonth() const override { return pv_.DiaMes; }
    const QString& lineBreak() const override { return pv_.QuebraLinha; }
    int windowLeft() const override { return Left; }
    int windowTop() const override { return Top; }
    int windowZoom() const override { return Zoom; }
    void postReport(const QStringList& lines, TapeLimit limit = TapeLimit::Ignore) override { postBlock(lines, limit); }
    void postClosingReport(const QStringList& lines) override;
    void styleTape(TextBox& tape) const override { styleTape(tape, palette()); }
    ProcessValues& process() { return pv_; }

    // --- controls, in design order
    TextBox txtFita{"txtFita"};
    TextBox txtEntrada{"txtEntrada"};
    Label lblTotal{"lblTotal"};
    std::array<Label, 3> lblVisor{Label{"lblVisor", 0}, Label{"lblVisor", 1}, Label{"lblVisor", 2}};
    Frame fraTeclado{"fraTeclado"};
    std::array<PushKey, 10> chkNum{
        PushKey{"chkNum", 0}, PushKey{"chkNum", 1}, PushKey{"chkNum", 2}, PushKey{"chkNum", 3}, PushKey{"chkNum", 4},
        PushKey{"chkNum", 5}, PushKey{"chkNum", 6}, PushKey{"chkNum", 7}, PushKey{"chkNum", 8}, PushKey{"chkNum", 9}};
    PushKey chkDividir{"chkDividir"};
    PushKey chkVezes{"chkVezes"};
    PushKey chkMenos{"chkMenos"};
    PushKey chkMais{"chkMais"};
    PushKey chkBack{"chkBack"};
    PushKey chkPercent{"chkPercent"};
    PushKey chkIgual{"chkIgual"};
    PushKey chkNeg{"chkNeg"};
    PushKey chkVirgula{"chkVirgula"};
    Label lblMenu{"lblMenu"};
    Label Label2{"Label2"};
    Timer Timer1{"Timer1"};

    // --- the popup menu
    MenuItem mnu1{"mnu1"};
    MenuItem mnuAjuda{"mnuAjuda"}, mnux0{"mnux0"}, mnuEditar{"mnuEditar"}, mnuLocalizar{"mnuLocalizar"},
        mnuOcultar{"mnuOcultar"}, mnuData{"mnuData"}, mnuTempo{"mnuTempo"}, mnuOutra{"mnuOutra"},
        mnuWindows{"mnuWindows"}, mnuDecimal{"mnuDecimal"}, mnux1{"mnux1"}, mnuJuro{"mnuJuro"}, mnuCopiar{"mnuCopiar"},
        mnuExtenso{"mnuExtenso"}, mnuAnteriores{"mnuAnteriores"}, mnuSalvar{"mnuSalvar"}, mnuEstornar{"mnuEstornar"},
        mnux2{"mnux2"}, mnuVisivel{"mnuVisivel"}, mnuLimpar{"mnuLimpar"}, mnu3{"mnu3"}, mnu4{"mnu4"},
        mnuEnter{"mnuEnter"}, mnuIgual{"mnuIgual"};
    std::array<MenuItem, 2> mnuImprimir{MenuItem{"mnuImprimir", 0}, MenuItem{"mnuImprimir", 1}};
    // The zoom's submenu: one item a step, the current one checked.
    MenuItem mnuZoom{"mnuZoom"};
    std::array<MenuItem, 6> mnuEscala{MenuItem{"mnuEscala", 0}, MenuItem{"mnuEscala", 1}, MenuItem{"mnuEscala", 2},
                                      MenuItem{"mnuEscala", 3}, MenuItem{"mnuEscala", 4}, MenuItem{"mnuEscala", 5}};
    // The look's submenu: the desktop's, light, dark; the one in use checked.
    MenuItem mnuEscura{"mnuEscura"};
    std::array<MenuItem, 3> mnuAparencia{MenuItem{"mnuAparencia", 0}, MenuItem{"mnuAparencia", 1},
                                         MenuItem{"mnuAparencia", 2}};
    // The tape's own menu, on a right-click over it (tape/tape_menu.cpp).
    MenuItem mnuFita{"mnuFita"};
    MenuItem mnuFitaCopiar{"mnuFitaCopiar"}, mnuFitaCopiarTudo{"mnuFitaCopiarTudo"}, mnuFitaSalvar{"mnuFitaSalvar"},
        mnuFitaLocalizar{"mnuFitaLocalizar"}, mnuFitaImprimir{"mnuFitaImprimir"};

    // --- the behaviour's coded slots, read by what they mean
    // txtFita.Tag "1": this is a second instance (a scratch window: its own
    // tape file, no settings kept, no clipboard taken, no others opened).
    bool secondInstance() const { return txtFita.Tag == QLatin1String("1"); }
    // lblMenu.Tag "1": the about box shows when the window closes.
    bool aboutAtClose() const { return lblMenu.Tag == QLatin1String("1"); }
    void showAboutAtClose() { lblMenu.Tag = QStringLiteral("1"); }
    // Timer1.Tag, the title's phase: "1" types the English name, "2" the Portuguese one.
    bool titleTypesEnglishName() const { return Timer1.Tag == QLatin1String("1"); }
    void setTitleTypesEnglishName(bool english) { Timer1.Tag = english ? QStringLiteral("1") : QStringLiteral("2"); }
    // lblTotal.Tag "T": a total was asked for; the tape's change writes it.
    bool totalRequested() const { return lblTotal.Tag == QLatin1String("T"); }
    void requestTotal() { lblTotal.Tag = QStringLiteral("T"); }
    // The running total, which the hidden lblTotal holds as text.
    std::optional<double> runningTotal() const { return valueOf(lblTotal.Caption()); }

    // --- window-level variables
    QString ClipVisto;
    QString TextoProcura;
    QString ClipSaida;
    QString EntradaAnterior;
    QString OperAnterior;
    QString TeclaOper;
    // Held in 32 bits: a tape kept past the size limit outgrows 16-bit positions.
    int PosFita = 0;

    // --- start-up and window life (shell/)
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // Captions, tool tips and shortcut texts of the language (captions.cpp).
    void applyCaptions(Language language);
    // Seams of the settings store and the day's tape file (start-up steps
    // that restore the placement, the switches and the tape).
    void restorePlacement();
    void restoreSwitches();
    void restoreTape();
    // Keeps the Enter key's mode in the settings (CalcEnter2): true is the Advanced mode.
    void storeEnterMode(bool advanced);
    // Reads the keyboard's lock state into EstadoTeclado and turns Num Lock on.
    void keepNumLockOn() override;
    // The settings store, by key.

    // --- settings, the day's tape file and the window commands (shell/)
    void Form_Deactivate() override;
    void lblVisor_DblClick(int Index);

    // --- the zoom of the whole window and its look (shell/looks.cpp)
    // Ctrl with Plus or Minus (either keyboard) a step larger or smaller,
    // Ctrl+0 the design's size; the engine never sees these keys.
    void Form_WindowKey(int& KeyCode, int Shift) override;
    // Ctrl with the wheel: a step a notch.
    bool Form_MouseWheel(int Delta, int Shift) override;
    void mnuEscala_Click(int Index);
    // Zooms the window to one of the steps. Its right edge stays where it
    // is, and the tape keeps its rows unless the window would be taller than
    // the screen.
    void SetZoom(int percent);
    // A step larger (1) or smaller (-1), within the steps.
    void zoomBy(int steps);
    // Follow the desktop (0: dark when its windows are), light (1), dark (2).
    void mnuAparencia_Click(int Index);
    // Following the desktop, the look changes with it while the program runs.
    void desktopLookChanged() override;
    // Writes this instance's tape file now; a failed write is reported once,
    // when `warn`.
    void saveTapeFile(bool warn = true);
    // The close sequence without the window: for a logout or a signal to end.
    void endSession();
    // Sets the outer height, keeping the frame around the client area.
    void setWindowHeight(int twips);
    // After a key, click or tick is fully handled: a total made meanwhile
    // outside time mode is saved at once.
    void afterEvent() override;

    // --- the key engine and the routing (engine/)
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void txtFita_Change();
    void LimpaTudo();
    void SelecionaEntrada();
    void txtEntrada_KeyPress(int& KeyAscii);
    void txtEntrada_KeyDown(int& KeyCode, int Shift);
    void txtEntrada_Change();
    void txtEntrada_GotFocus();
    void lblVisor_Change(int Index);
    void lblVisor_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void lblMenu_Click();
    // The popup menu from the keyboard (Shift+F10, the Menu key), at the "[Functions]" label.
    void openMenu(const Control* at);
    void mnuDecimal_Click();
    void mnuEnter_Click();
    void mnuIgual_Click();
    void mnuTempo_Click();
    // Voids the last entry of the open calculation (Ctrl+Z): the tape keeps
    // the line and gets a void line; the state goes back to before the entry.
    void mnuEstornar_Click();
    // True when the open calculation has an entry to void.
    bool canVoid() const;
    // Keypad keys, run when the left button is released over them.
    void chkNum_MouseUp(int Index);
    void chkNeg_MouseUp();
    void chkIgual_MouseUp();
    void chkPercent_MouseUp();
    void chkBack_MouseUp();
    void chkMais_MouseUp();
    void chkMenos_MouseUp();
    void chkVezes_MouseUp();
    void chkDividir_MouseUp();
    void chkVirgula_MouseUp();

    // --- the other commands of the popup menu, in their areas
    void mnuAjuda_Click();
    void mnuEditar_Click();
    void mnuLocalizar_Click();
    void mnuOcultar_Click();
    void mnuData_Click();
    void mnuOutra_Click();
    void mnuWindows_Click();
    void mnuJuro_Click();
    void mnuCopiar_Click();
    void mnuExtenso_Click();
    void mnuVisivel_Click();
    void mnuLimpar_Click();
    void mnuImprimir_Click(int Index);
    void Timer1_Timer();
    // The find, print and copy of those commands, for any tape: a kept one too.
    // Find selects the next match of the text asked for in a tape of `owner`.
    void findInTape(Form& owner, TextBox& tape, QString& searched) override;
    void printTape(const QString& tape, int Index) override;
    // Puts the text on the clipboard as the calculator's own, which the watcher never adds.
    void copyText(const QString& text) override;

    // --- the kept tapes and saving a tape as a file (archive/)
    void mnuAnteriores_Click();
    void mnuSalvar_Click();

    // --- help, about and the outside launches (about/)
    // The about box; Yes opens the maker's web address. The window's close shows it too.
    void MostraSobre();
    void Label2_Click();

    // --- the tape's own events: editing, keys on the locked tape, re-entry (tape/)
    void txtFita_KeyPress(int& KeyAscii);
    void txtFita_KeyDown(int& KeyCode, int Shift);
    void txtFita_GotFocus();
    void txtFita_LostFocus();
    void txtFita_DblClick();
    void txtFita_MouseUp(int Button, int Shift, int X, int Y);
    void Form_QueryUnload(int& Cancel) override;
    // Closes an edit of the tape, as leaving the tape does; nothing when the
    // tape is locked. Run before a command of the popup menu and the program's end.
    void endTapeEdit();
    // Text pasted into the tape while editing goes in as if typed.
    void pasteIntoTape(const QString& text);

    // --- the clipboard watcher and the title animation (clipboard/)
    // Ticks of the pause before the title is erased.
    std::int16_t ContaPausa = 0;
    // The clipboard stage of a tick: it took nothing, took numbers, or
    // ended the tick.
    enum class ClipStage { Seen, Took, Stopped };
    ClipStage takeClipboard();
    // A change of the clipboard is taken at once, as a tick's clipboard stage.
    void watchClipboard();
    void clipboardChanged();
    void animateTitle();
    // The coming ticks that change nothing on screen but the title, so a
    // view need not wake for each (Timer::QuietTicks).
    std::vector<Timer::QuietTick> titleAhead() const;
    // The next tick's clipboard stage would take nothing.
    bool clipboardQuiet() const;
    // True while a tick runs, so that a tick reached from inside it (a box's
    // own event loop) does nothing.
    bool tickRunning = false;

    // --- how the other areas and windows feed the engine
    // Runs the key engine on a character code as if it had been typed; the
    // keypad key it shows pressed stays so until a key-up. For a key handler.
    void feedKey(int KeyAscii);
    // From outside the key pipeline: closes the calculation with a total
    // ("=") and shows chkIgual released.
    void feedTotal();
    // Adds the number in the entry (Enter in the Advanced mode, "+" in the
    // Traditional one) and shows chkMais released.
    void feedAdd();
    // Enters a number as if typed, and adds it: the entry takes it formatted
    // "#,##0.00####" and fitted to its 18 characters (selected first when asked).
    void enterNumber(const QString& number, bool selectEntry = false);
    // Closes a running calculation with its total before another window
    // posts onto the tape; a tape already closed by "=" is left alone.
    void closeRunningCalculation() override;
    // Appends lines to the tape, each ended by QuebraLinha, then the
    // separator line, with the entry at zero so the arithmetic neither counts
    // nor computes them. OfferToClear first asks to clear a full tape.
    void postBlock(const QStringList& lines, TapeLimit limit = TapeLimit::Ignore);
    // Toggles the sign of the entry, as Ctrl+A does.
    void toggleSign();

    // --- numbers as text, the locale's way
    std::optional<double> valueOf(const QString& text) const { return loc_.value(text); }
    // Zero, or not a number: the operators' tests treat both alike.
    bool isZero(const QString& text) const {
        const auto v = loc_.value(text);
        return !v || *v == 0;
    }
    bool isNonZero(const QString& text) const {
        const auto v = loc_.value(text);
        return v && *v != 0;
    }
    QString format(double value, const QString& picture) const { return loc_.format(value, picture); }
    QString format(const QString& text, const QString& picture) const { return loc_.format(text, picture); }
    // A formatted number as the 18-character value display can hold it whole.
    QString fitVisor(const QString& formatted) const;
    // The interface text of the language in use.
    QString tr(const Text& text) const { return text.in(pv_.language); }

    // True when the tape's last line is a separator or a header.
    bool tapeClosed() const;
    // Writes an entry line with its operator symbol.
    void writeLine(const QString& valueText, const QString& symbol);
    // Changes the symbol of the tape's last line.
    void replaceLastOperator(const QString& symbol);
    // The dated header line a cleared tape starts with.
    QString headerLine() const;
    // A tape box as the main window shows its tape: locked, right-aligned
    // lines in the fixed-pitch font, blue on the tape's colour.
    static void styleTape(TextBox& tape, const Palette& palette);

private:
    void buildDesign();
    void buildMenu();
    void wireEvents();
    void wireTapeEvents();
    void buildTapeMenu();

    const LocaleText& loc_;
    ProcessValues pv_;

    // shell/: the close steps shared by Form_Unload and endSession.
    void closeDown(bool interactive);
    bool totalToSave_ = false;  // set at a total, a void and when a dialog posts its report

    // The state as it was before each entry of the open calculation, kept
    // rather than computed back: "x 0" and "÷" cannot be undone by arithmetic.
    struct VoidRecord {
        QString value;  // the entry's value column
        QString total, counter, pending, operAnterior, entradaAnterior, teclaOper;
    };
    std::vector<VoidRecord> voidHistory_;
    // Kept by the tape arithmetic as it takes an entry.
    void recordEntry();
    bool writeFailureShown_ = false;  // a failed tape write is reported once
    int wheelRest_ = 0;               // a wheel's turn short of a notch, kept for the next
    const Palette& lightLook_;
    const Palette& darkLook_;
};

}  // namespace vq
