// The main window's captions, tool tips and shortcut texts, both languages
// side by side: the design's texts are the English ones, start-up puts the
// Portuguese ones in place.
#include "engine/frm_calcula.h"

namespace vq {

namespace {

// A control or menu item by name and index; nullptr in a column leaves that
// text alone (a display's caption is its value, not a text of the design).
struct Texts {
    const char* name;
    int index;
    const char* english;
    const char* portuguese;
    const char* tipEnglish = nullptr;
    const char* tipPortuguese = nullptr;
    const char* shortcut = nullptr;
    // The name a screen reader says, where the caption is a symbol or there is none.
    const char* nameEnglish = nullptr;
    const char* namePortuguese = nullptr;
};

const Texts kTexts[] = {
    {"lblVisor", 0, nullptr, nullptr, " Visor ", " Visor "},
    {"lblVisor", 1, nullptr, nullptr, " Item Counter ", " Contador de Ítens "},
    {"lblVisor", 2, nullptr, nullptr, " Visor ", " Visor "},
    {"chkNum", 0, "0", "0"},
    {"chkNum", 1, "1", "1"},
    {"chkNum", 2, "2", "2"},
    {"chkNum", 3, "3", "3"},
    {"chkNum", 4, "4", "4"},
    {"chkNum", 5, "5", "5"},
    {"chkNum", 6, "6", "6"},
    {"chkNum", 7, "7", "7"},
    {"chkNum", 8, "8", "8"},
    {"chkNum", 9, "9", "9"},
    {"chkDividir", -1, "÷", "÷", nullptr, nullptr, nullptr, "Divide", "Dividir"},
    {"chkBack", -1, "<--", "<--", " Backspace ", " Backspace ", nullptr, "Backspace", "Apagar"},
    {"chkVezes", -1, "*", "*", nullptr, nullptr, nullptr, "Multiply", "Multiplicar"},
    {"chkPercent", -1, "%", "%"},
    {"chkMenos", -1, "--", "--", nullptr, nullptr, nullptr, "Minus", "Menos"},
    {"chkIgual", -1, "=", "="},
    {"chkNeg", -1, "+/-", "+/-", " Convert Number to Positive or Negative (Ctrl+A) ",
     " Converte Número em Positivo ou Negativo (Ctrl+A) ", nullptr, "Change sign", "Trocar sinal"},
    {"chkVirgula", -1, ".", ","},
    {"chkMais", -1, "+", "+"},
    {"lblMenu", -1, "[Functions]", "[Funções]", " Options Menu ", " Menu de Opções "},
    {"Label2", -1, nullptr, nullptr, " Send E-Mail to Programmer ", " Enviar E-Mail ao Programador "},
    {"fraTeclado", -1, nullptr, nullptr, nullptr, nullptr, nullptr, "Keypad", "Teclado"},
    {"txtFita", -1, nullptr, nullptr, nullptr, nullptr, nullptr, "Tape", "Fita"},
    {"txtEntrada", -1, nullptr, nullptr, nullptr, nullptr, nullptr, "Entry", "Entrada"},

    {"mnuAjuda", -1, "Help", "Ajuda", nullptr, nullptr, "F1"},
    {"mnux0", -1, "-", "-"},
    {"mnuEditar", -1, "Edit List", "Editar a Lista", nullptr, nullptr, "F2"},
    {"mnuLocalizar", -1, "Find in List", "Localizar na Lista", nullptr, nullptr, "F3"},
    {"mnuOcultar", -1, "Hide Keyboard", "Ocultar Teclado", nullptr, nullptr, "F4"},
    {"mnuData", -1, "Date Calculate", "Calcular Data", nullptr, nullptr, "F5"},
    {"mnuTempo", -1, "Time Calculate", "Calcular Tempo", nullptr, nullptr, "F8"},
    {"mnuOutra", -1, "Open Other \"Velmora Quintrel\"", "Abrir Outra Calculadora Desta", nullptr, nullptr, "F6"},
    {"mnuWindows", -1, "Open Windows Calculator", "Abrir Calculadora do Windows", nullptr, nullptr, "F7"},
    {"mnuDecimal", -1, "Fixed Decimal Symbol", "Símbolo Decimal Fixo"},
    {"mnux1", -1, "-", "-"},
    {"mnuJuro", -1, "Interests Calculate", "Calcular &Juros Embutidos", nullptr, nullptr, "Ctrl+J"},
    {"mnuCopiar", -1, "Copy Visor Number", "&Copiar o Visor Numérico", nullptr, nullptr, "Ctrl+C"},
    {"mnuExtenso", -1, "Convert Number in Text", "Copiar o Visor por Ex&tenso", nullptr, nullptr, "Ctrl+T"},
    {"mnuAnteriores", -1, "Earlier Tapes...", "Fitas Anteriores...", nullptr, nullptr, "Ctrl+O"},
    {"mnuSalvar", -1, "Save Tape As...", "Salvar Fita Como...", nullptr, nullptr, "Ctrl+S"},
    {"mnuEstornar", -1, "Void Last Entry", "Estornar Último Lançamento", nullptr, nullptr, "Ctrl+Z"},
    {"mnux2", -1, "-", "-"},
    {"mnuVisivel", -1, "Always Visible (On Top)", "Sempre &Visível (On Top)"},
    {"mnuLimpar", -1, "Clear List (Erase Calculation)", "&Limpar a Lista (apagar cálculos)", nullptr, nullptr,
     "Ctrl+L"},
    {"mnu3", -1, "Print List", "&Imprimir a Lista"},
    {"mnuImprimir", 0, "Small Font", "&Usar fonte pequena", nullptr, nullptr, "Ctrl+P"},
    {"mnuImprimir", 1, "Big Font", "Usar &fonte GRANDE", nullptr, nullptr, "Ctrl+G"},
    {"mnu4", -1, "Function of the key \"ENTER\"", "&Função da Tecla \"ENTER\""},
    {"mnuEnter", -1, "Plus + (Advanced Mode)", "&Somar + (Modo Avançado)"},
    {"mnuIgual", -1, "Result = (Traditional Mode)", "&Resultado = (Modo Tradicional)"},
};

MenuItem* findItem(MenuItem& menu, const QString& name, int index) {
    for (MenuItem* item : menu.Items) {
        if (item->Name == name && item->Index == index) return item;
        if (MenuItem* inner = findItem(*item, name, index)) return inner;
    }
    return nullptr;
}

void setCaption(Control& c, const QString& text) {
    switch (c.kind()) {
    case Control::Kind::Label: static_cast<Label&>(c).SetCaption(text); break;
    case Control::Kind::PushKey: static_cast<PushKey&>(c).Caption = text; break;
    case Control::Kind::CommandButton: static_cast<CommandButton&>(c).Caption = text; break;
    case Control::Kind::Frame: static_cast<Frame&>(c).Caption = text; break;
    case Control::Kind::OptionButton: static_cast<OptionButton&>(c).Caption = text; break;
    case Control::Kind::TickBox: static_cast<TickBox&>(c).Caption = text; break;
    case Control::Kind::TextBox:
    case Control::Kind::DropDown:
    case Control::Kind::ListBox: break;
    }
}

}  // namespace

void frmCalcula::applyCaptions(bool portuguese) {
    for (const Texts& t : kTexts) {
        const QString name = QString::fromLatin1(t.name);
        const char* caption = portuguese ? t.portuguese : t.english;
        const char* tip = portuguese ? t.tipPortuguese : t.tipEnglish;
        if (MenuItem* item = findItem(mnu1, name, t.index)) {
            if (caption) item->Caption = QString::fromUtf8(caption);
            if (t.shortcut) item->Shortcut = QString::fromLatin1(t.shortcut);
            continue;
        }
        for (Control* c : controls()) {
            if (c->Name != name || c->Index != t.index) continue;
            if (caption) setCaption(*c, QString::fromUtf8(caption));
            if (tip) c->ToolTipText = QString::fromUtf8(tip);
            if (const char* a11y = portuguese ? t.namePortuguese : t.nameEnglish)
                c->AccessibleName = QString::fromUtf8(a11y);
            break;
        }
    }
}

}  // namespace vq
