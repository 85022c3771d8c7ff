#pragma once
// The main window: the tape, the entry field, the displays, the keypad and
// the popup menu, with the whole calculation state. The handlers are
// defined in the folder of their area (engine/, shell/, tape/, ...).

#include "platform/controls/form.h"
#include "platform/locale/locale_text.h"
#include "platform/services.h"
#include "shell/settings_schema.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vq {

// Set once by the start-up and read everywhere after.
struct ProcessValues {
    QString QuebraLinha;
    QString SepDecimal;
    bool Portugues = false;
    bool DiaMes = false;
    KeyboardTable EstadoTeclado{};
};

inline const QString kAppTitle = QStringLiteral(" Velmora Quintrel \u00AE");
inline const QString kSeparatorLine = QStringLiteral(" ====================");
constexpr int kTapeLimit = 21000;

class frmCalcula : public Form {
public:
    frmCalcula(Services& services, const LocaleText& locale);

    const LocaleText& locale() const { return loc_; }
    ProcessValues& process() { return pv_; }

    // --- controls, in design order
    TextBox txtFita{"txtFita"};
    TextBox txtEntrada{"txtEntrada"};
    Label lblTotal{"lblTotal"};
    std::array<Label, 3> lblVisor{Label{"lblVisor", 0}, Label{"lblVisor", 1}, Label{"lblVisor", 2}};
    Frame fraTeclado{"fraTeclado"};
    std::array<PushKey, 10> chkNum{
        PushKey{"chkNum", 0}, PushKey{"chkNum", 1}, PushKey{"chkNum", 2}, PushKey{"chkNum", 3},
        PushKey{"chkNum", 4}, PushKey{"chkNum", 5}, PushKey{"chkNum", 6}, PushKey{"chkNum", 7},
        PushKey{"chkNum", 8}, PushKey{"chkNum", 9}};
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
        mnuWindows{"mnuWindows"}, mnuDecimal{"mnuDecimal"}, mnux1{"mnux1"}, mnuJuro{"mnuJuro"},
        mnuCopiar{"mnuCopiar"}, mnuExtenso{"mnuExtenso"}, mnux2{"mnux2"}, mnuVisivel{"mnuVisivel"},
        mnuLimpar{"mnuLimpar"}, mnu3{"mnu3"}, mnu4{"mnu4"}, mnuEnter{"mnuEnter"}, mnuIgual{"mnuIgual"};
    std::array<MenuItem, 2> mnuImprimir{MenuItem{"mnuImprimir", 0}, MenuItem{"mnuImprimir", 1}};

    // --- window-level variables
    QString ClipVisto;
    QString TextoProcura;
    QString ClipSaida;
    QString EntradaAnterior;
    QString OperAnterior;
    QString TeclaOper;
    std::int16_t PosFita = 0;

    // --- start-up and window life (shell/)
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // Captions, tool tips and shortcut texts of the language (captions.cpp).
    void applyCaptions(bool portuguese);
    // Seams of the settings store and the day's tape file (start-up steps
    // that restore the placement, the switches and the tape).
    void restorePlacement();
    void restoreSwitches();
    void restoreTape();
    // Reads the keyboard's lock state into EstadoTeclado and turns Num Lock on.
    void keepNumLockOn();
    // The settings store, by key.
    Settings settings() const { return Settings(services().settings, loc_, services().screen); }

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
    void mnuDecimal_Click();
    void mnuEnter_Click();
    void mnuIgual_Click();
    void mnuTempo_Click();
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
    // Enters a number as if typed, and adds it: the entry takes its first 18
    // characters formatted "#,##0.00####" (selected first when asked).
    void enterNumber(const QString& number, bool selectEntry = false);
    // Closes a running calculation with its total before another window
    // posts onto the tape; a tape already closed by "=" is left alone.
    void closeRunningCalculation();
    // Appends lines to the tape, each ended by QuebraLinha, then the
    // separator line, with the entry at zero so the arithmetic neither counts
    // nor computes them. OfferToClear first asks to clear a full tape.
    enum class TapeLimit { Ignore, OfferToClear };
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
    QString tr(const QString& english, const QString& portuguese) const {
        return pv_.Portugues ? portuguese : english;
    }

    // True when the tape's last line is a separator or a header.
    bool tapeClosed() const;
    // Writes an entry line with its operator symbol.
    void writeLine(const QString& valueText, const QString& symbol);
    // Changes the symbol of the tape's last line.
    void replaceLastOperator(const QString& symbol);
    // The dated header line a cleared tape starts with.
    QString headerLine() const;

private:
    void buildDesign();
    void buildMenu();
    void wireEvents();

    const LocaleText& loc_;
    ProcessValues pv_;
};

}  // namespace vq
