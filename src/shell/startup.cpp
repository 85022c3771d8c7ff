// Start-up: the four regional values, the Portuguese captions, the instance
// marker and the cleared tape.
#include "engine/frm_calcula.h"

namespace vq {

void frmCalcula::Form_Load() {
    pv_.QuebraLinha = QStringLiteral("\r\n");

    // A locale that takes the comma as its decimal separator reads "0,5" as
    // one half; one that takes it as grouping reads 5.
    if (const auto half = loc_.value(QStringLiteral("0,5")))
        pv_.SepDecimal = float(*half) == 0.5f ? QStringLiteral(",") : QStringLiteral(".");

    const QDate today = services().clock.now().date();
    if (const auto d = loc_.readDate(QStringLiteral("31/12/2000"), loc_.dayBeforeMonth(), today, true))
        pv_.DiaMes = loc_.shortDate(*d).left(5) == QLatin1String("31/12");
    else
        pv_.DiaMes = true;

    // The weekday's name tells the interface language: 1 January 2005 was a Saturday.
    const auto saturday = loc_.readDate(QStringLiteral("01/01/2005"), loc_.dayBeforeMonth(), today, true);
    const QString weekday = saturday ? loc_.formatDate(*saturday, QStringLiteral("dddd")) : QString();
    pv_.Portugues = weekday.isEmpty() || weekday.toLower() == QStringLiteral("sábado");
    if (pv_.Portugues) applyPortugueseCaptions();

    if (services().processes.otherInstanceRunning()) txtFita.Tag = QStringLiteral("1");

    // The entry keeps the keyboard but is never seen.
    txtEntrada.Top = -480;

    restorePlacement();
    mnuLimpar_Click();
    restoreSwitches();
    restoreTape();
}

void frmCalcula::applyPortugueseCaptions() {
    chkVirgula.Caption = QStringLiteral(",");
    mnuExtenso.Caption = QStringLiteral("Copiar o Visor por Ex&tenso");
    mnuAjuda.Caption = QStringLiteral("Ajuda");
    mnuEditar.Caption = QStringLiteral("Editar a Lista");
    mnuLocalizar.Caption = QStringLiteral("Localizar na Lista");
    mnuOcultar.Caption = QStringLiteral("Ocultar Teclado");
    mnuData.Caption = QStringLiteral("Calcular Data");
    mnuTempo.Caption = QStringLiteral("Calcular Tempo");
    mnuDecimal.Caption = QStringLiteral("Símbolo Decimal Fixo");
    mnuOutra.Caption = QStringLiteral("Abrir Outra Calculadora Desta");
    mnuWindows.Caption = QStringLiteral("Abrir Calculadora do Windows");
    mnuJuro.Caption = QStringLiteral("Calcular &Juros Embutidos");
    mnuCopiar.Caption = QStringLiteral("&Copiar o Visor Numérico");
    mnuVisivel.Caption = QStringLiteral("Sempre &Visível (On Top)");
    mnuLimpar.Caption = QStringLiteral("&Limpar a Lista (apagar cálculos)");
    mnu3.Caption = QStringLiteral("&Imprimir a Lista");
    mnuImprimir[0].Caption = QStringLiteral("&Usar fonte pequena");
    mnuImprimir[1].Caption = QStringLiteral("Usar &fonte GRANDE");
    mnu4.Caption = QStringLiteral("&Função da Tecla \"ENTER\"");
    mnuEnter.Caption = QStringLiteral("&Somar + (Modo Avançado)");
    mnuIgual.Caption = QStringLiteral("&Resultado = (Modo Tradicional)");
    lblMenu.SetCaption(QStringLiteral("[Funções]"));
    lblMenu.ToolTipText = QStringLiteral(" Menu de Opções ");
    Label2.ToolTipText = QStringLiteral(" Enviar E-Mail ao Programador ");
    lblVisor[1].ToolTipText = QStringLiteral(" Contador de Ítens ");
    chkNeg.ToolTipText = QStringLiteral(" Converte Número em Positivo ou Negativo (Ctrl+A) ");
}

}  // namespace vq
