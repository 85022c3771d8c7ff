// The main window's captions, tool tips and shortcut texts, every language
// side by side: the design's texts are the English ones, start-up puts the
// interface language's in place.
#include "engine/frm_calcula.h"
#include "platform/controls/caption_rows.h"

namespace vq {

// Puts the fixed texts of one language on the main window's controls and menu items, by handing a
// table of rows and the chosen language to applyCaptionRows. The constructor calls it with
// English, after buildDesign and buildMenu have set up the controls and menus and before
// wireEvents connects the handlers. Each row names its target first and then gives pairs of texts,
// English before Portuguese, so one call with another language switches them together. Texts that
// change while the window runs, such as the value, the item count and the time, are not in the
// table; txtEntrada_Change and LimpaTudo are among their writers.
void frmCalcula::applyCaptions(Language language) {
    // A row goes by position: caption, tool tip, control name, shortcut text. Empty braces hold
    // the place of a pair not given: in the mnuAjuda row "F1" reaches the shortcut field only
    // because two empty pairs stand before it. The lblVisor rows leave the caption empty because
    // it carries a running value, and Label2 because buildDesign takes its caption from
    // maker::contactAddress(). Ctrl+S, F3 and Ctrl+P each stand in two rows, as with mnuSalvar and
    // mnuFitaSalvar, so a new shortcut text has to go into both.
    applyCaptionRows(
        {
            {lblVisor[0], {}, {u" Visor ", u" Visor "}},
            {lblVisor[1], {}, {u" Item Counter ", u" Contador de Ítens "}},
            {lblVisor[2], {}, {u" Visor ", u" Visor "}},
            {chkNum[0], {u"0", u"0"}},
            {chkNum[1], {u"1", u"1"}},
            {chkNum[2], {u"2", u"2"}},
            {chkNum[3], {u"3", u"3"}},
            {chkNum[4], {u"4", u"4"}},
            {chkNum[5], {u"5", u"5"}},
            {chkNum[6], {u"6", u"6"}},
            {chkNum[7], {u"7", u"7"}},
            {chkNum[8], {u"8", u"8"}},
            {chkNum[9], {u"9", u"9"}},
            {chkDividir, {u"÷", u"÷"}, {}, {u"Divide", u"Dividir"}},
            {chkBack, {u"<--", u"<--"}, {u" Backspace ", u" Backspace "}, {u"Backspace", u"Apagar"}},
            {chkVezes, {u"*", u"*"}, {}, {u"Multiply", u"Multiplicar"}},
            {chkPercent, {u"%", u"%"}},
            {chkMenos, {u"--", u"--"}, {}, {u"Minus", u"Menos"}},
            {chkIgual, {u"=", u"="}},
            {chkNeg,
             {u"+/-", u"+/-"},
             {u" Convert Number to Positive or Negative (Ctrl+A) ",
              u" Converte Número em Positivo ou Negativo (Ctrl+A) "},
             {u"Change sign", u"Trocar sinal"}},
            {chkVirgula, {u".", u","}},
            {chkMais, {u"+", u"+"}},
            {lblMenu, {u"[Functions]", u"[Funções]"}, {u" Options Menu ", u" Menu de Opções "}},
            {Label2, {}, {u" Send E-Mail to Programmer ", u" Enviar E-Mail ao Programador "}},
            {fraTeclado, {}, {}, {u"Keypad", u"Teclado"}},
            {txtFita, {}, {}, {u"Tape", u"Fita"}},
            {txtEntrada, {}, {}, {u"Entry", u"Entrada"}},

            {mnuAjuda, {u"Help", u"Ajuda"}, {}, {}, "F1"},
            {mnux0, {u"-", u"-"}},
            {mnuEditar, {u"Edit List", u"Editar a Lista"}, {}, {}, "F2"},
            {mnuLocalizar, {u"Find in List", u"Localizar na Lista"}, {}, {}, "F3"},
            {mnuOcultar, {u"Hide Keyboard", u"Ocultar Teclado"}, {}, {}, "F4"},
            {mnuData, {u"Date Calculate", u"Calcular Data"}, {}, {}, "F5"},
            {mnuTempo, {u"Time Calculate", u"Calcular Tempo"}, {}, {}, "F8"},
            {mnuOutra, {u"Open Other \"Velmora Quintrel\"", u"Abrir Outra Calculadora Desta"}, {}, {}, "F6"},
            {mnuWindows, {u"Open Windows Calculator", u"Abrir Calculadora do Windows"}, {}, {}, "F7"},
            {mnuDecimal, {u"Fixed Decimal Symbol", u"Símbolo Decimal Fixo"}},
            {mnux1, {u"-", u"-"}},
            {mnuJuro, {u"Interests Calculate", u"Calcular &Juros Embutidos"}, {}, {}, "Ctrl+J"},
            {mnuCopiar, {u"Copy Visor Number", u"&Copiar o Visor Numérico"}, {}, {}, "Ctrl+C"},
            {mnuExtenso, {u"Convert Number in Text", u"Copiar o Visor por Ex&tenso"}, {}, {}, "Ctrl+T"},
            {mnuAnteriores, {u"Earlier Tapes...", u"Fitas Anteriores..."}, {}, {}, "Ctrl+O"},
            {mnuSalvar, {u"Save Tape As...", u"Salvar Fita Como..."}, {}, {}, "Ctrl+S"},
            {mnuEstornar, {u"Void Last Entry", u"Estornar Último Lançamento"}, {}, {}, "Ctrl+Z"},
            {mnux2, {u"-", u"-"}},
            {mnuVisivel, {u"Always Visible (On Top)", u"Sempre &Visível (On Top)"}},
            {mnuLimpar, {u"Clear List (Erase Calculation)", u"&Limpar a Lista (apagar cálculos)"}, {}, {}, "Ctrl+L"},
            {mnu3, {u"Print List", u"&Imprimir a Lista"}},
            {mnuImprimir[0], {u"Small Font", u"&Usar fonte pequena"}, {}, {}, "Ctrl+P"},
            {mnuImprimir[1], {u"Big Font", u"Usar &fonte GRANDE"}, {}, {}, "Ctrl+G"},
            {mnu4, {u"Function of the key \"ENTER\"", u"&Função da Tecla \"ENTER\""}},
            {mnuEnter, {u"Plus + (Advanced Mode)", u"&Somar + (Modo Avançado)"}},
            {mnuIgual, {u"Result = (Traditional Mode)", u"&Resultado = (Modo Tradicional)"}},

            {mnuFitaCopiar, {u"Copy", u"Copiar"}},
            {mnuFitaCopiarTudo, {u"Copy Whole Tape", u"Copiar a Fita Inteira"}},
            {mnuFitaSalvar, {u"Save Tape As...", u"Salvar Fita Como..."}, {}, {}, "Ctrl+S"},
            {mnuFitaLocalizar, {u"Find...", u"Localizar..."}, {}, {}, "F3"},
            {mnuFitaImprimir, {u"Print", u"Imprimir"}, {}, {}, "Ctrl+P"},
        },
        language);
}

}  // namespace vq
