// F1, the about box, the e-mail link and F7, through the fake boxes and processes.
#include "engine/maker.h"
#include "support/calc.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

using vq::MsgButtons;
using vq::MsgIcon;
using vq::MsgResult;
using vq::test::Calc;
using vq::test::CalcOptions;
namespace vk = vq::vk;
namespace maker = vq::maker;

// The lines of a box are parted by a bare carriage return. This builds the whole text for one
// comparison, while the F1 test goes the other way and splits the shown text on the same
// character, so both see the same lines, blank ones included.
QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

// The box opens with two empty lines, so the joined text begins with two carriage returns before
// "Ajude-nos". The literals must match the box letter for letter; the parts taken from maker
// follow that header when it changes.
QStringList portugueseAbout() {
    QStringList lines = {
        "",
        "",
        "Ajude-nos a divulgar nosso trabalho, envie cópia deste programa para seus amigos!",
        "",
        "Outros de nossos programas e serviços:",
    };
    // The products stand between their heading and the next blank line. The English text has
    // neither the heading nor the products, so the two lists differ in length and can't be
    // compared index by index.
    lines += maker::kProductsPortuguese;
    lines += QStringList{
        "",
        "Maiores informações ou sugestões através da INTERNET:",
        maker::kWebAddressPortuguese,
        "",
        "Dedico este programa ao meu filho:",
        maker::kDedicatedTo,
        "",
        ".: QUORVANE INFORMÁTICA & ÁUDIO :.",
        maker::kProgrammer + " (programador)",
        "",
        maker::kRightsPortuguese,
        "",
        "GOSTARIA DE VISITAR NOSSO SITE NA INTERNET ?",
    };
    return lines;
}

// Not a line-for-line translation of the Portuguese list: it leaves out the products and has "MADE
// IN BRAZIL" after the programmer. The wording is the box's own and is compared as it stands.
QStringList englishAbout() {
    return {
        "",
        "",
        "Help us to publish our work, send copy of this program to yours friends!",
        "",
        "More information or suggestions through INTERNET:",
        maker::kWebAddressOther,
        "",
        "I dedicate this program to my son:",
        maker::kDedicatedTo,
        "",
        ".: QUORVANE COMPUTING & AUDIO :.",
        maker::kProgrammer + " (programmer/developer)",
        "MADE IN BRAZIL",
        "",
        maker::kRightsEnglish,
        "",
        "WOULD YOU LIKE TO VISIT OUR WEB SITE ?",
    };
}

// Each element is one line of the box. Adjacent literals with no comma between them are a single
// element: the paragraph on COPIAR is three literals but one line. A comma put inside it would cut
// the line in two and the list would no longer equal the split text.
const QStringList kPortugueseHelp = {
    "OPERAÇÕES ESPECIAIS DESTA CALCULADORA:",
    "",
    "1. Cálculo de Data/Hora",
    "2. Soma Automática da Área de Transferência",
    "3. Cálculo Real de Juro Embutido.",
    "",
    "Ao se COPIAR (Ctrl+C) algum valor de outro programa como coluna do Excel ou tabela do Word, será "
    "automaticamente somado na calculadora, se copiar duas colunas com números, será feito a multiplicação "
    "automática. O resultado sempre será armazenado na área de tranferência do Windows.",
    "",
    "Dicas:",
    "-Pressione Ctrl+A para negativar o número que estiver sendo digitado.",
    "-Se der clique duplo com o MOUSE sobre a lista (fita), o número clicado será registrado novamente.",
    "",
    "Sugestão: Abra duas janelas desta calculadora (pressione F6) para poder fazer cálculos em uma enquanto a "
    "outra soma os resultados.",
    "",
    "Para fechar a calculadora pressione 'ESC'",
};

// Same layout as the Portuguese list, with the long paragraphs again joined from adjacent
// literals. The two lists are kept in step by hand, so a line added to one box needs its
// counterpart here.
const QStringList kEnglishHelp = {
    "SPECIAL OPERATIONS OF THIS CALCULATOR:",
    "",
    "1. Date/Time Calculation",
    "2. Auto-Calculate Values Stored in Clipboard",
    "3. Real Calculation of Built-in Interest.",
    "",
    "When COPYING (Ctrl+C) some value of another program like column of Excel or Tables in the Word, it will be "
    "added automatically in the calculator, if copy two columns with numbers, it will be made the automatic "
    "multiplication. The result will always be stored in the Windows Clipboard.",
    "",
    "Clues:",
    "-Press Ctrl+A to make negative the number typed.",
    "-If give double click with the MOUSE on the list (ribbon), the clicked number will be registered again.",
    "",
    "Suggestion: Open two windows of this calculator (press F6 key) to make calculations in one of them while "
    "the other calculator sum the results.",
    "",
    "To close this program, press 'ESC'",
};

// What the boxes must say in one locale. The const char* texts are UTF-8 and have to be decoded
// with fromUtf8 before comparing, or the accented Portuguese ones come out wrong.
struct Language {
    const char* locale;
    const char* helpTitle;
    QStringList help, about;
    QString web;
    const char* browserFailed;
    const char* mailFailed;
    const char* calculatorMissing;
    const char* calculatorTitle;
};

// The rows are filled by position, so a field added in the middle of Language shifts the texts
// after it. Both help titles carry 9.0.143 and therefore hold for the version record Calc starts
// with. The browser message spells its address out, while web comes from maker, so a changed
// address may have to be edited in both places.
std::vector<Language> languages() {
    return {
        {"pt_BR", " Ajuda - Versão: 9.0.143", kPortugueseHelp, portugueseAbout(), maker::kWebAddressPortuguese,
         "Não foi possível abrir seu navegador para visitar nossa página na internet: www.quorvane.example/",
         "Não foi possível abrir seu programa de e-mail.", "A calculadora do Windows não foi encontrada.", " Aviso"},
        {"en_US", " Help - Version: 9.0.143", kEnglishHelp, englishAbout(), maker::kWebAddressOther,
         "It was not possible to open your WEB Browser to visit our page in the internet: www.quorvane.example/en/",
         "It was not possible to open your e-mail program.", "The calculator of Windows was not found.", "Notify"},
    };
}

// F1: the help box with the build's version, then the about box; No ends it.
TEST(mnuAjuda, HelpThenAboutLineByLine) {
    for (const Language& l : languages()) {
        SCOPED_TRACE(l.locale);
        // A new Calc for each language, because the fakes collect what was shown and opened; the
        // counts below start from nothing.
        Calc calc(CalcOptions{l.locale});
        // One answer for two boxes: the help box has just an Ok button, and the No is for the
        // about box. The last check of the loop, that no answer is left, shows that it was used.
        calc.platform.boxes.answers = {MsgResult::No};
        calc->injectKey(vk::F1, 0);
        auto& shown = calc.platform.boxes.shown;
        // An assertion rather than an expectation, since shown[0] and shown[1] are read next and
        // would lie outside the list if a box were absent.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title, QString::fromUtf8(l.helpTitle));
        // split keeps empty parts, so a blank line lost from or added to the box makes the lists
        // differ.
        EXPECT_EQ(shown[0].text.split('\r'), l.help);
        EXPECT_EQ(shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(shown[1].text.split('\r'), l.about);
        EXPECT_TRUE(shown[1].title.isEmpty());
        EXPECT_EQ(shown[1].icon, MsgIcon::Information);
        EXPECT_EQ(shown[1].buttons, MsgButtons::YesNo);
        EXPECT_TRUE(calc.platform.processes.opened.isEmpty());
        EXPECT_TRUE(calc.platform.boxes.answers.empty());
    }
}

TEST(mnuAjuda, HelpTitleFollowsTheVersionRecord) {
    Calc calc(CalcOptions{"en_US"});
    // Set after the calculator has been built and before the click, so the title has to be put
    // together when the box is opened: {10, 2, 7} must give "10.2.7".
    calc.platform.services.version = {10, 2, 7};
    // The about box follows the help here too; the No ends it without going to the web address.
    calc.platform.boxes.answers = {MsgResult::No};
    calc->mnuAjuda_Click();
    ASSERT_FALSE(calc.platform.boxes.shown.empty());
    EXPECT_EQ(calc.platform.boxes.shown[0].title, QStringLiteral(" Help - Version: 10.2.7"));
}

// How the opener of an address fares: it opens it, it cannot be started, or
// it starts and then exits with a failure (no browser or mail program).
enum class Opener { Opens, CannotStart, FailsLater };
// Both tests of openers loop over this array, so a new value of Opener is tried once it is added
// here. nameOf needs a case as well, or its last branch calls the new value " fails later".
constexpr Opener kOpeners[] = {Opener::Opens, Opener::CannotStart, Opener::FailsLater};

// Each name begins with a blank because it is put straight after the locale, as in "pt_BR fails
// later".
const char* nameOf(Opener o) {
    return o == Opener::Opens ? " opens" : o == Opener::CannotStart ? " cannot start" : " fails later";
}

// Sets the fake up for `o`; a later failure arrives when the test says.
void arrange(vq::test::FakeProcesses& processes, Opener o) {
    // Both flags are written on each call, so at most one is set: CannotStart gives true and
    // false, FailsLater false and true, and Opens clears both.
    processes.openFails = o == Opener::CannotStart;
    processes.openerFailsLater = o == Opener::FailsLater;
}

// Yes opens the web address of the box's language; a failure warns with it,
// also when the opener reports it after the box has gone.
TEST(MostraSobre, YesOpensTheWebAddressAndWarnsWhenItCannot) {
    for (const Language& l : languages()) {
        for (Opener o : kOpeners) {
            SCOPED_TRACE(std::string(l.locale) + nameOf(o));
            Calc calc(CalcOptions{l.locale});
            arrange(calc.platform.processes, o);
            calc.platform.boxes.answers = {MsgResult::Yes};
            // Called directly, without F1, so no help box comes first and shown[0] is the about
            // box.
            calc->MostraSobre();
            // The fake notes the address when it is asked to open it, whatever comes of it, so the
            // same single entry is expected for all three openers.
            EXPECT_EQ(calc.platform.processes.opened, QStringList{l.web});
            // A reference, so that the box added during waitForOpeners is seen through it; a copy
            // taken here would stay at its present size.
            auto& shown = calc.platform.boxes.shown;
            // Before the wait, just the opener that cannot start has led to a warning, which makes
            // two boxes. The one that fails later still counts one, the about box.
            EXPECT_EQ(shown.size(), o == Opener::CannotStart ? 2u : 1u);
            // Lets the late failure arrive. Without this call the FailsLater round would still
            // have one box where two are expected below.
            calc.platform.processes.waitForOpeners();
            const bool fails = o != Opener::Opens;
            ASSERT_EQ(shown.size(), fails ? 2u : 1u);
            EXPECT_EQ(shown[0].text, joined(l.about));
            if (!fails) continue;
            EXPECT_EQ(shown[1].text, QString::fromUtf8(l.browserFailed));
            EXPECT_TRUE(shown[1].title.isEmpty());
            EXPECT_EQ(shown[1].icon, MsgIcon::Warning);
            EXPECT_EQ(shown[1].buttons, MsgButtons::Ok);
        }
    }
}

TEST(Label2, ClickMailsBothAddressesAndWarnsWhenItCannot) {
    for (const Language& l : languages()) {
        for (Opener o : kOpeners) {
            SCOPED_TRACE(std::string(l.locale) + nameOf(o));
            Calc calc(CalcOptions{l.locale});
            arrange(calc.platform.processes, o);
            // Press and release at the same point of the label, so the click goes through the
            // form's own mouse handling instead of a direct call of its handler.
            calc->mouseDown(calc->Label2, vq::LeftButton, 0, 10, 10);
            calc->mouseUp(calc->Label2, vq::LeftButton, 0, 10, 10, true);
            // No about box comes before the link, so the counts are one lower than in the web
            // address test: a warning is shown[0] here.
            EXPECT_EQ(calc.platform.boxes.shown.size(), o == Opener::CannotStart ? 1u : 0u);
            calc.platform.processes.waitForOpeners();
            const bool fails = o != Opener::Opens;
            ASSERT_EQ(calc.platform.processes.opened.size(), 1);
            const QString asked = calc.platform.processes.opened[0];
            // A mail link separates its addresses with commas.
            EXPECT_EQ(asked, QStringLiteral("mailto:suporte@quorvane.example,contato@quorvane.example"));
            // For a mailto address QUrl takes all that follows the colon as the path. Splitting it
            // on commas must give back maker's list, with the same addresses in the same order.
            EXPECT_EQ(QUrl(asked).path().split(','), maker::kEmailAddresses);
            auto& shown = calc.platform.boxes.shown;
            ASSERT_EQ(shown.size(), fails ? 1u : 0u);
            if (!fails) continue;
            EXPECT_EQ(shown[0].text, QString::fromUtf8(l.mailFailed));
            EXPECT_TRUE(shown[0].title.isEmpty());
            EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
        }
    }
}

// F7 asks for the system calculator; when none starts, the error box.
TEST(mnuWindows, StartsTheSystemCalculatorOrSaysItWasNotFound) {
    for (const Language& l : languages()) {
        for (bool missing : {false, true}) {
            SCOPED_TRACE(std::string(l.locale) + (missing ? " missing" : ""));
            Calc calc(CalcOptions{l.locale});
            calc.platform.processes.calculatorMissing = missing;
            calc->injectKey(vk::F7, 0);
            // Counts the requests, not the successes: it is 1 also when the calculator is missing,
            // which shows that the start was tried before the error box came up.
            EXPECT_EQ(calc.platform.processes.calculatorStarts, 1);
            auto& shown = calc.platform.boxes.shown;
            ASSERT_EQ(shown.size(), missing ? 1u : 0u);
            if (!missing) continue;
            EXPECT_EQ(shown[0].text, QString::fromUtf8(l.calculatorMissing));
            EXPECT_EQ(shown[0].title, QString::fromUtf8(l.calculatorTitle));
            EXPECT_EQ(shown[0].icon, MsgIcon::Critical);
            EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
        }
    }
}

// The label, the mail link and the about box share the maker's addresses,
// and every one lies under a domain reserved for examples.
TEST(Maker, AddressesAreSharedAndReserved) {
    Calc calc;
    // The label shows the first address alone, though a click on it writes to both.
    EXPECT_EQ(calc->Label2.Caption(), maker::kEmailAddresses.first());
    // True when the host is one of the four domains or lies below it. "quorvane.example" passes
    // because it ends in ".example"; "myexample" does not, as the dot has to be there.
    const auto reserved = [](const QString& host) {
        for (const char* domain : {"example", "example.com", "example.org", "example.net"}) {
            const QString d = QString::fromLatin1(domain);
            if (host == d || host.endsWith(QLatin1Char('.') + d)) return true;
        }
        return false;
    };
    // section('@', 1) is what follows the first at sign. An address without one gives an empty
    // host, which is under no domain and fails.
    for (const QString& mail : maker::kEmailAddresses)
        EXPECT_TRUE(reserved(mail.section('@', 1))) << mail.toStdString();
    // host() is empty for an address written without its scheme, so this also fails when a web
    // address in maker lacks one.
    for (const QString& web : {maker::kWebAddressPortuguese, maker::kWebAddressOther})
        EXPECT_TRUE(reserved(QUrl(web).host())) << web.toStdString();
}

}  // namespace
