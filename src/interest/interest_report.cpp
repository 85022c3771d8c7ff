/*
 * Turns a calculated plan into the lines of an adding-machine tape: first the plan's four figures,
 * then the debt month by month, then the total interest. The figures are shown as the field texts
 * stand, while the schedule is recomputed from their numbers by the same rule as interestBalance.
 */
#include "interest/interest_report.h"

#include "engine/tape_line.h"

#include <cmath>

namespace vq {

namespace {

const QString kMoney = QStringLiteral("#,##0.00");

// w less the text's length in blanks; none when the text is as long or longer.
QString pad(int width, const QString& text) { return QString(std::max<qsizetype>(0, width - text.size()), u' '); }

// The tail is not counted in the width: 18 with " x ", or 15 with " =" after a four-character
// number, both make 21-character lines while the text fits.
QString right(int width, const QString& text, const QString& tail) { return pad(width, text) + text + tail; }

}  // namespace

std::optional<QStringList> interestTapeReport(const InterestFields& f, const LocaleText& locale, Language language) {
    const std::optional<double> V = locale.value(f.txtValVista);
    const std::optional<double> P = locale.value(f.txtValPrest);
    const std::optional<double> n = locale.value(f.cbParcelas);
    const std::optional<double> r = locale.value(f.txtJuroAp);
    if (!V || !P || !n || !r) return std::nullopt;
    const auto tr = [language](const Text& text) { return text.in(language); };
    const QString& v = f.txtValVista;
    const QString& p = f.txtValPrest;
    const QString& rate = f.txtJuroAp;

    QStringList out;
    out << tapeline::kSeparator << tr({u"        INITAL VALUE ", u"       VALOR À VISTA "})
        << pad(18, v) + QStringLiteral("$ ") + v + u' ' << tr({u"      AMOUNT MONTHLY ", u"        QTD.PARCELAS "})
        << right(18, f.cbParcelas, QStringLiteral(" x ")) << tr({u"         INSTALLMENT ", u"         VLR.PARCELA "})
        << pad(18, p) + QStringLiteral("$ ") + p + u' ' << tr({u"            INTEREST ", u"                JURO "})
        << pad(18, rate) + QStringLiteral("% ") + rate + u' '
        << tr({u" CALCULATE===========", u" CÁLCULO============="}) << tapeline::valueLine(v, u'T');

    // Shifts the numbering too: the cash instalment is 01, so the first month after it prints as
    // 02.
    const int e = f.chkEntrada ? 1 : 0;
    double S = *V;
    if (f.chkEntrada) {
        out << tr({u"        (1º IN CASH) ", u"        (1ª À VISTA) "}) << tapeline::valueLine(v, u'-')
            << QStringLiteral(" 01ª") + right(15, p, QStringLiteral(" ="));
        S = *V - *P;
    }
    const double growth = *r / 100 + 1;
    // The same rounding as in interestBalance, so the tape runs over as many months as the
    // calculation did.
    const double k = roundHalfEven(*n - e);
    // For V = 100, P = 60, r = 15, n = 2 the first month prints 100.00, 115.00 and 60.00, the
    // second starts at 55.00 and the closing balance is 3.25.
    for (int i = 1; i <= k; ++i) {
        const QString before = locale.format(S, kMoney);
        const QString grown = locale.format(S * growth, kMoney);
        out << tapeline::valueLine(before, u'+') << pad(16, rate) + QStringLiteral("(%)") + rate + QStringLiteral(" =")
            << tapeline::valueLine(grown, u'-')
            << u' ' + locale.format(double(i + e), QStringLiteral("00")) + u'ª' + right(15, p, QStringLiteral(" ="));
        // S keeps its full precision; only the printed texts are rounded, so rounding does not
        // build up over the months.
        S = S * growth - *P;
    }
    out << tapeline::valueLine(locale.format(S, kMoney), u'T') << QString()
        << tr({u"     AMOUNT INTEREST ", u"          JURO TOTAL "});
    // The final value is no input of the report: a step that cannot read it is skipped.
    if (const std::optional<double> paid = locale.value(f.txtValFinal)) {
        const QString t = locale.format(*paid - *V, kMoney);
        out << pad(18, t) + QStringLiteral("$ ") + t + u' ';
    }
    return out;
}

}  // namespace vq
