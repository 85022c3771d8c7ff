// Start-up: the four regional values, the Portuguese captions, the instance
// marker, the cleared tape and the restored switches.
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
    const bool portugues = weekday.isEmpty() || weekday.toLower() == QStringLiteral("sábado");
    pv_.language = portugues ? Language::Portuguese : Language::English;
    if (portugues) applyCaptions(pv_.language);

    if (services().processes.otherInstanceRunning()) txtFita.Tag = QStringLiteral("1");

    // The entry keeps the keyboard but is never seen.
    txtEntrada.Top = -480;

    restorePlacement();
    mnuLimpar_Click();
    restoreSwitches();
    restoreTape();
    watchClipboard();
}

}  // namespace vq
