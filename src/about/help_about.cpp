// Help, about and the outside launches.
#include "engine/frm_calcula.h"
#include "engine/maker.h"

namespace vq {

namespace {

// Box lines are separated by a lone carriage return; two make an empty line.
QString boxLines(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

QString withoutScheme(const QString& address) {
    const qsizetype at = address.indexOf(QLatin1String("://"));
    return at < 0 ? address : address.mid(at + 3);
}

// The opener reports a failure only once it has tried, maybe after the
// handler that asked is long done: the warning goes with the request.
void openOrWarn(Services& services, const QString& address, const QString& warning) {
    // The reference is to the boxes object itself, so the callback can use it after this function
    // has returned, provided the object outlives the request. The warning is captured by value
    // because callers pass temporaries that are gone by then.
    MessageBoxes& boxes = services.boxes;
    services.processes.openAddress(
        address, [&boxes, warning] { boxes.message(warning, QString(), MsgIcon::Warning, MsgButtons::Ok); });
}

}  // namespace

// Shows two boxes in a row: the help text with the version in its title, then the about question
// from MostraSobre.
void frmCalcula::mnuAjuda_Click() {
    const VersionRecord& v = services().version;
    // Each arg() fills the lowest marker left, so the order of the calls is the order of the
    // numbers: 2, 0 and 5 give "2.0.5".
    const QString version = QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    const QString title = tr({u" Help - Version: ", u" Ajuda - Versão: "}) + version;
    // English comes first and Portuguese second, as in the tr() pairs. Each element is one line of
    // the box and an empty QString a blank one; adjacent literals inside one QStringLiteral join
    // into a single element, so a long paragraph gets no break of its own.
    const Translated<QStringList> help{
        {
            QStringLiteral("SPECIAL OPERATIONS OF THIS CALCULATOR:"),
            QString(),
            QStringLiteral("1. Date/Time Calculation"),
            QStringLiteral("2. Auto-Calculate Values Stored in Clipboard"),
            QStringLiteral("3. Real Calculation of Built-in Interest."),
            QString(),
            QStringLiteral("When COPYING (Ctrl+C) some value of another program like column of Excel or Tables in "
                           "the Word, it will be added automatically in the calculator, if copy two columns with "
                           "numbers, it will be made the automatic multiplication. The result will always be stored "
                           "in the Windows Clipboard."),
            QString(),
            QStringLiteral("Clues:"),
            QStringLiteral("-Press Ctrl+A to make negative the number typed."),
            QStringLiteral("-If give double click with the MOUSE on the list (ribbon), the clicked number will be "
                           "registered again."),
            QString(),
            QStringLiteral("Suggestion: Open two windows of this calculator (press F6 key) to make calculations in "
                           "one of them while the other calculator sum the results."),
            QString(),
            QStringLiteral("To close this program, press 'ESC'"),
        },
        {
            QStringLiteral("OPERAÇÕES ESPECIAIS DESTA CALCULADORA:"),
            QString(),
            QStringLiteral("1. Cálculo de Data/Hora"),
            QStringLiteral("2. Soma Automática da Área de Transferência"),
            QStringLiteral("3. Cálculo Real de Juro Embutido."),
            QString(),
            QStringLiteral("Ao se COPIAR (Ctrl+C) algum valor de outro programa como coluna do Excel ou tabela do "
                           "Word, será automaticamente somado na calculadora, se copiar duas colunas com números, "
                           "será feito a multiplicação automática. O resultado sempre será armazenado na área de "
                           "tranferência do Windows."),
            QString(),
            QStringLiteral("Dicas:"),
            QStringLiteral("-Pressione Ctrl+A para negativar o número que estiver sendo digitado."),
            QStringLiteral("-Se der clique duplo com o MOUSE sobre a lista (fita), o número clicado será registrado "
                           "novamente."),
            QString(),
            QStringLiteral("Sugestão: Abra duas janelas desta calculadora (pressione F6) para poder fazer cálculos "
                           "em uma enquanto a outra soma os resultados."),
            QString(),
            QStringLiteral("Para fechar a calculadora pressione 'ESC'"),
        }};
    // The answer is not looked at, as Ok is the only button offered.
    services().boxes.message(boxLines(help.in(process().language)), title, MsgIcon::Information, MsgButtons::Ok);
    MostraSobre();
}

// Shows the about text as a Yes/No question and opens the web site on Yes. The Portuguese list is
// put together in steps because the products go in its middle; the order of the appends is the
// order of the lines. The two empty strings at the top put two carriage returns ahead of the first
// sentence.
void frmCalcula::MostraSobre() {
    QStringList portuguese{
        QString(),
        QString(),
        QStringLiteral("Ajude-nos a divulgar nosso trabalho, envie cópia deste programa para seus amigos!"),
        QString(),
        QStringLiteral("Outros de nossos programas e serviços:"),
    };
    portuguese += maker::kProductsPortuguese;
    portuguese += QStringList{
        QString(),
        QStringLiteral("Maiores informações ou sugestões através da INTERNET:"),
        maker::kWebAddressPortuguese,
        QString(),
        QStringLiteral("Dedico este programa ao meu filho:"),
        maker::kDedicatedTo,
        QString(),
        QStringLiteral(".: QUORVANE INFORMÁTICA & ÁUDIO :."),
        maker::kProgrammer + QStringLiteral(" (programador)"),
        QString(),
        maker::kRightsPortuguese,
        QString(),
        QStringLiteral("GOSTARIA DE VISITAR NOSSO SITE NA INTERNET ?"),
    };
    // The two texts are not line for line translations: only the Portuguese one lists the
    // products, and only the English one has the line on the country of origin.
    const Translated<QStringList> about{
        QStringList{
            QString(),
            QString(),
            QStringLiteral("Help us to publish our work, send copy of this program to yours friends!"),
            QString(),
            QStringLiteral("More information or suggestions through INTERNET:"),
            maker::kWebAddressOther,
            QString(),
            QStringLiteral("I dedicate this program to my son:"),
            maker::kDedicatedTo,
            QString(),
            QStringLiteral(".: QUORVANE COMPUTING & AUDIO :."),
            maker::kProgrammer + QStringLiteral(" (programmer/developer)"),
            QStringLiteral("MADE IN BRAZIL"),
            QString(),
            maker::kRightsEnglish,
            QString(),
            QStringLiteral("WOULD YOU LIKE TO VISIT OUR WEB SITE ?"),
        },
        portuguese};
    // Read once, before the box opens, and used for both the text and the address, so the site
    // opened is the one the text named.
    const Language language = process().language;
    MessageBoxes& boxes = services().boxes;
    // Any answer other than Yes ends here with nothing opened.
    if (boxes.message(boxLines(about.in(language)), QString(), MsgIcon::Information, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return;

    const QString address = Translated<QString>(maker::kWebAddressOther, maker::kWebAddressPortuguese).in(language);
    // The warning is composed before the launch is tried, since it has to travel with the request.
    // It ends with the address, so the user can still type it into a browser by hand.
    openOrWarn(services(), address,
               tr({u"It was not possible to open your WEB Browser to visit our page in the internet: ",
                   u"Não foi possível abrir seu navegador para visitar nossa página na internet: "}) +
                   withoutScheme(address));
}

// Asks for a mail to all of the maker's addresses at once: entries a and b give "mailto:a,b".
// Unlike the web site's warning, this one does not repeat the address.
void frmCalcula::Label2_Click() {
    // Mail links separate their addresses with commas; a semicolon would make
    // one address of both.
    const QString address = QStringLiteral("mailto:") + maker::kEmailAddresses.join(QLatin1Char(','));
    openOrWarn(
        services(), address,
        tr({u"It was not possible to open your e-mail program.", u"Não foi possível abrir seu programa de e-mail."}));
}

// The launch reports its outcome as a return value, so the failure box can be shown right here
// instead of through a callback as in openOrWarn. On success nothing is shown.
void frmCalcula::mnuWindows_Click() {
    if (services().processes.startSystemCalculator()) return;
    services().boxes.message(
        tr({u"The calculator of Windows was not found.", u"A calculadora do Windows não foi encontrada."}),
        tr({u"Notify", u" Aviso"}), MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace vq
