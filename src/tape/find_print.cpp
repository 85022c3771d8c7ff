// Finding a text in the tape and printing the tape.
#include "engine/frm_calcula.h"

namespace vq {

namespace {

QString trimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' ')) ++from;
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

}  // namespace

void frmCalcula::mnuLocalizar_Click() { findInTape(*this, txtFita, TextoProcura); }

void frmCalcula::findInTape(Form& owner, TextBox& tape, QString& searched) {
    const QString previous = searched;
    owner.SetFocus(tape);
    const QString title = tr({u" Search in the list (ribbon)", u" Localizar na Lista (fita)"});
    const QString answer =
        services().boxes.input(tr({u"Type the text or number to search in the list of the calculations (ribbon)",
                                   u"Digite o texto ou número a ser localizado na lista dos cálculos (fita)"}),
                               title, searched);
    searched = trimBlanks(answer);
    if (searched.isEmpty()) return;
    if (searched != previous) tape.SetSelStart(1);
    // Case is ignored without changing lengths: an upper-cased copy would
    // shift every later position ("ß" becomes "SS"). Positions are 32-bit,
    // so a tape kept past the size limit is searched to its end.
    const qsizetype found = tape.Text().indexOf(searched, tape.SelStart() + 1, Qt::CaseInsensitive);
    if (found < 0) {
        services().boxes.message(tr({u"End Search", u"Fim da Procura"}), title, MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    tape.SetSelStart(int(found));
    tape.SetSelLength(int(searched.size()));
}

void frmCalcula::mnuImprimir_Click(int Index) { printTape(txtFita.Text(), Index); }

void frmCalcula::printTape(const QString& tape, int Index) {
    Printer& printer = services().printer;
    const QString& end = pv_.QuebraLinha;
    // A failing step stops the job: it is reported, never lost in silence.
    const bool printed = printer.setFont(QStringLiteral("courier new"), Index == 1 ? 14 : 10) &&
                         printer.print(end + end + tape) && printer.endDocument();
    if (printed) return;
    services().boxes.message(tr({u"The printer is not answering or it is not installed.",
                                 u"A impressora não está respondendo ou não está instalada."}),
                             tr({u" Printer Error", u" Erro ao Imprimir"}), MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace vq
