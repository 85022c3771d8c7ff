// Start-up: the four regional values, the Portuguese captions, the instance
// marker and the cleared tape.
#include "support/calc.h"

#include <gtest/gtest.h>

using vq::test::Calc;

namespace {

struct RegionalCase {
    const char* locale;
    const char* sepDecimal;
    bool diaMes;
    bool portugues;
    const char* header;
    const char* display;
};

void PrintTo(const RegionalCase& c, std::ostream* os) { *os << c.locale; }

class Regional : public testing::TestWithParam<RegionalCase> {};

TEST_P(Regional, FourValuesHeaderAndReset) {
    const RegionalCase& c = GetParam();
    Calc calc({c.locale});
    const vq::ProcessValues& pv = calc->process();
    EXPECT_EQ(pv.QuebraLinha, QStringLiteral("\r\n"));
    EXPECT_EQ(pv.SepDecimal, QString::fromLatin1(c.sepDecimal));
    EXPECT_EQ(pv.DiaMes, c.diaMes);
    EXPECT_EQ(pv.language == vq::Language::Portuguese, c.portugues);
    EXPECT_EQ(calc->txtFita.Text(), QString::fromLatin1(c.header) + QStringLiteral("\r\n"));
    EXPECT_EQ(calc->lblVisor[0].Caption(), QString::fromLatin1(c.display));
    EXPECT_EQ(calc->lblVisor[1].Caption(), QStringLiteral("000"));
    EXPECT_EQ(calc->lblTotal.Caption(), QStringLiteral("0"));
    EXPECT_EQ(calc->Tag, QStringLiteral("+"));
    EXPECT_EQ(calc->mnuAjuda.Caption, c.portugues ? QStringLiteral("Ajuda") : QStringLiteral("Help"));
    EXPECT_EQ(calc->chkVirgula.Caption, c.portugues ? QStringLiteral(",") : QStringLiteral("."));
    EXPECT_EQ(calc->lblMenu.Caption(), c.portugues ? QStringLiteral("[Funções]") : QStringLiteral("[Functions]"));
}

// The clock of the fakes reads 21 December 2024.
INSTANTIATE_TEST_SUITE_P(Startup, Regional,
                         testing::Values(RegionalCase{"pt_BR", ",", true, true, " 21/12/2024 =========", "0,00"},
                                         RegionalCase{"pt_PT", ",", true, true, " 21/12/2024 =========", "0,00"},
                                         RegionalCase{"en_US", ".", false, false, " 12/21/2024 =========", "0.00"},
                                         RegionalCase{"en_GB", ".", true, false, " 21/12/2024 =========", "0.00"},
                                         RegionalCase{"de_DE", ",", false, false, " 12.21.2024 =========", "0,00"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(Startup, PortugueseCaptionsOfTheMenu) {
    Calc calc({"pt_BR"});
    EXPECT_EQ(calc->mnuLimpar.Caption, QStringLiteral("&Limpar a Lista (apagar cálculos)"));
    EXPECT_EQ(calc->mnu4.Caption, QStringLiteral("&Função da Tecla \"ENTER\""));
    EXPECT_EQ(calc->mnuOutra.Caption, QStringLiteral("Abrir Outra Calculadora Desta"));
    EXPECT_EQ(calc->lblVisor[1].ToolTipText, QStringLiteral(" Contador de Ítens "));
    EXPECT_EQ(calc->lblVisor[0].ToolTipText, QStringLiteral(" Visor "));
    Calc english({"en_US"});
    EXPECT_EQ(english->mnuOutra.Caption, QStringLiteral("Open Other \"Velmora Quintrel\""));
    EXPECT_EQ(english->mnuLimpar.Shortcut, QStringLiteral("Ctrl+L"));
}

TEST(Startup, MenuHoldsEveryItemInOrder) {
    Calc calc({"en_US"});
    QStringList names;
    for (const vq::MenuItem* item : calc->mnu1.Items) names << item->Name;
    EXPECT_EQ(
        names.join(' '),
        QStringLiteral("mnuAjuda mnux0 mnuEditar mnuLocalizar mnuOcultar mnuData mnuTempo "
                       "mnuOutra mnuWindows mnuDecimal mnux1 mnuJuro mnuCopiar mnuExtenso mnuAnteriores mnuSalvar "
                       "mnuEstornar mnuZoom mnuEscura "
                       "mnux2 mnuVisivel mnuLimpar mnu3 mnu4"));
    EXPECT_TRUE(calc->mnuDecimal.Checked);
    EXPECT_TRUE(calc->mnuIgual.Checked);
    EXPECT_FALSE(calc->mnuEnter.Checked);
    EXPECT_TRUE(calc->mnux1.isSeparator());
}

TEST(Startup, InstanceMarkerAndHiddenEntry) {
    Calc first;
    EXPECT_TRUE(first->txtFita.Tag.isEmpty());
    EXPECT_EQ(first->txtEntrada.Top, -480);

    vq::test::FakePlatform platform;
    platform.processes.otherInstance = true;
    const auto locale = vq::LocaleText::named("pt_BR");
    vq::frmCalcula second(platform.services, locale);
    second.Form_Load();
    EXPECT_EQ(second.txtFita.Tag, QStringLiteral("1"));
    // The window is not visible during start-up: clearing asks nothing.
    EXPECT_TRUE(platform.boxes.shown.empty());
}

}  // namespace
