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

void frmCalcula::mnuLocalizar_Click() {
    const QString previous = TextoProcura;
    SetFocus(txtFita);
    const QString title = tr({u" Search in the list (ribbon)", u" Localizar na Lista (fita)"});
    const QString answer =
        services().boxes.input(tr({u"Type the text or number to search in the list of the calculations (ribbon)",
                                   u"Digite o texto ou número a ser localizado na lista dos cálculos (fita)"}),
                               title, TextoProcura);
    TextoProcura = trimBlanks(answer);
    if (TextoProcura.isEmpty()) return;
    if (TextoProcura != previous) txtFita.SetSelStart(1);
    // Case is ignored without changing lengths: an upper-cased copy would
    // shift every later position ("ß" becomes "SS"). Positions are 32-bit,
    // so a tape kept past the size limit is searched to its end.
    const qsizetype found = txtFita.Text().indexOf(TextoProcura, txtFita.SelStart() + 1, Qt::CaseInsensitive);
    if (found < 0) {
        services().boxes.message(tr({u"End Search", u"Fim da Procura"}), title, MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    txtFita.SetSelStart(int(found));
    txtFita.SetSelLength(int(TextoProcura.size()));
}

void frmCalcula::mnuImprimir_Click(int Index) {
    Printer& printer = services().printer;
    const QString& end = pv_.QuebraLinha;
    // A failing step stops the job: it is reported, never lost in silence.
    const bool printed = printer.setFont(QStringLiteral("courier new"), Index == 1 ? 14 : 10) &&
                         printer.print(end + end + txtFita.Text()) && printer.endDocument();
    if (printed) return;
    services().boxes.message(tr({u"The printer is not answering or it is not installed.",
                                 u"A impressora não está respondendo ou não está instalada."}),
                             tr({u" Printer Error", u" Erro ao Imprimir"}), MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace vq
