#include "interest/interest_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using vq::InterestFields;
using vq::InterestFocus;
using vq::InterestMessage;
using vq::InterestMode;
using vq::LocaleText;

const LocaleText& en() {
    static const LocaleText l = LocaleText::named(QStringLiteral("en_US"));
    return l;
}
const LocaleText& pt() {
    static const LocaleText l = LocaleText::named(QStringLiteral("pt_BR"));
    return l;
}

std::string str(const QString& s) { return s.toStdString(); }
QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

InterestFields fields(InterestMode mode, const char* V, const char* n, const char* P, const char* r,
                      bool entrada = false) {
    InterestFields f;
    f.mode = mode;
    f.txtValVista = qs(V);
    f.cbParcelas = qs(n);
    f.txtValPrest = qs(P);
    f.txtJuroAp = qs(r);
    f.chkEntrada = entrada;
    return f;
}

// English texts to Portuguese ones: the separators trade places.
QString toPortuguese(const char* english) {
    QString s = qs(english);
    for (QChar& c : s) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return s;
}

// ---- worked plans -------------------------------------------------------------

struct Plan {
    InterestMode mode;
    const char* V;
    const char* n;
    const char* P;  // input in the Interest mode, result in the Installment mode
    const char* r;  // result in the Interest mode, input in the Installment mode
    bool entrada;
    const char* valVista;  // txtValVista after the calculation
    const char* valFinal;
};

constexpr InterestMode kRate = InterestMode::Interest;
constexpr InterestMode kPrest = InterestMode::Installment;

const Plan kPlans[] = {
    {kRate, "1000", "12", "100", "2.922855", false, "1,000.00", "1,200.00"},
    {kRate, "1000", "12", "100", "3.503154", true, "1,000.00", "1,200.00"},
    {kRate, "1000", "05", "250", "7.930827", false, "1,000.00", "1,250.00"},
    {kRate, "1000", "02", "520", "2.655072", false, "1,000.00", "1,040.00"},
    {kRate, "1000", "03", "350", "5.08616", true, "1,000.00", "1,050.00"},
    // The balance at 0 % is exactly 0: the walk down from 15 stops there.
    {kRate, "1200", "12", "100", "0", false, "1,200.00", "1,200.00"},
    {kPrest, "1000", "12", "94.55", "2", false, "1,000.00", "1,134.60"},
    {kPrest, "1000", "12", "92.70", "2", true, "1,000.00", "1,112.40"},
    {kPrest, "1000", "12", "83.33", "0", false, "1,000.00", "999.96"},
    // Cut down to the cent, these instalments leave more than 1 % of the
    // price owed once compounded; one cent more would overpay, so they stand.
    {kPrest, "1000", "50", "100.85", "10", false, "1,000.00", "5,042.50"},
    {kPrest, "1000", "36", "250.08", "25", false, "1,000.00", "9,002.88"},
    {kPrest, "1000", "50", "1,000.00", "100", false, "1,000.00", "50,000.00"},
};

TEST(InterestCalculation, WorkedPlansInBothModes) {
    for (const Plan& p : kPlans) {
        SCOPED_TRACE(std::string(p.V) + " " + p.n + (p.entrada ? " entrada" : "") +
                     (p.mode == kRate ? " rate" : " instalment"));
        const InterestFields in = p.mode == kRate ? fields(p.mode, p.V, p.n, p.P, "", p.entrada)
                                                  : fields(p.mode, p.V, p.n, "", p.r, p.entrada);
        const vq::InterestResult out = vq::calculateInterest(in, en());
        EXPECT_EQ(out.message, InterestMessage::None);
        EXPECT_EQ(out.focus, InterestFocus::cmdCalcular);
        EXPECT_TRUE(out.search.ok);
        EXPECT_EQ(str(out.fields.txtValVista), p.valVista);
        EXPECT_EQ(str(out.fields.txtValFinal), p.valFinal);
        if (p.mode == kRate) {
            EXPECT_EQ(str(out.fields.txtJuroAp), p.r);
            EXPECT_EQ(str(out.fields.txtValPrest), std::string(p.P) + ".00");  // rewritten as money
        } else {
            EXPECT_EQ(str(out.fields.txtValPrest), p.P);
            EXPECT_EQ(str(out.fields.txtJuroAp), p.r);  // the typed rate is left as typed
        }
        EXPECT_EQ(out.fields.cbParcelas, in.cbParcelas);
        EXPECT_EQ(out.fields.chkEntrada, in.chkEntrada);
    }
}

TEST(InterestCalculation, PortugueseLocaleGivesTheSameResultsWithItsSeparators) {
    for (const Plan& p : kPlans) {
        SCOPED_TRACE(std::string(p.V) + " " + p.n + (p.entrada ? " entrada" : ""));
        const QString P = p.mode == kRate ? toPortuguese(p.P) : QString();
        const QString r = p.mode == kPrest ? toPortuguese(p.r) : QString();
        InterestFields in = fields(p.mode, p.V, p.n, "", "", p.entrada);
        in.txtValPrest = P;
        in.txtJuroAp = r;
        const vq::InterestResult out = vq::calculateInterest(in, pt());
        EXPECT_EQ(out.message, InterestMessage::None);
        EXPECT_EQ(out.fields.txtValFinal, toPortuguese(p.valFinal));
        if (p.mode == kRate)
            EXPECT_EQ(out.fields.txtJuroAp, toPortuguese(p.r));
        else
            EXPECT_EQ(out.fields.txtValPrest, toPortuguese(p.P));
    }
    // A cash price typed without grouping comes back as money.
    const vq::InterestResult out = vq::calculateInterest(fields(kRate, "1234,5", "12", "100", ""), pt());
    EXPECT_EQ(str(out.fields.txtValVista), "1.234,50");
    EXPECT_EQ(str(out.fields.txtValPrest), "100,00");
    EXPECT_EQ(out.message, InterestMessage::None);
    EXPECT_TRUE(out.fields.txtJuroAp.contains(u',')) << str(out.fields.txtJuroAp);
}

// The exact rate of a plan by bisection on the closed form of the annuity,
// independent of the staged search.
double exactRate(double V, double P, int n, bool entrada) {
    const double loan = entrada ? V - P : V;
    const int k = entrada ? n - 1 : n;
    const auto owed = [&](double r) {
        const long double x = 1 + (long double)r / 100;
        const long double grown = std::pow(x, k);
        const long double paid = r == 0 ? (long double)P * k : P * (grown - 1) / (x - 1);
        return (long double)loan * grown - paid;
    };
    double lo = -99, hi = 1000;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (owed(mid) > 0 ? hi : lo) = mid;
    }
    return hi;
}

TEST(InterestCalculation, RateIsTheFirstMillionthAtOrAboveTheExactRate) {
    struct Case {
        double V, P;
        int n;
        bool entrada;
    };
    const Case cases[] = {{1000, 100, 12, false}, {1000, 100, 12, true},     {5000, 130, 48, false},
                          {800, 790, 2, false},   {1000, 60, 18, false},     {350, 9.9, 50, true},
                          {1000, 40, 24, false},  {99999.99, 2500, 36, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.V) + " " + std::to_string(c.P) + " " + std::to_string(c.n));
        const vq::InterestSearch s = vq::searchRate(c.V, c.P, c.n, c.entrada);
        ASSERT_TRUE(s.ok);
        const double exact = exactRate(c.V, c.P, c.n, c.entrada);
        EXPECT_GE(s.value, exact - 1e-9);
        EXPECT_LT(s.value - 0.000001, exact + 1e-9);
        EXPECT_GE(s.balance, 0);
        // The search goes on with what the field reads back, not with the sum.
        EXPECT_EQ(s.value, vq::fieldRoundTrip(s.value));
    }
}

TEST(InterestCalculation, InstalmentIsTheExactOneCutDownToTheCent) {
    struct Case {
        double V, r;
        int n;
        bool entrada;
    };
    const Case cases[] = {{1000, 2, 12, false}, {1000, 2, 12, true},        {25000, 1.99, 48, false},
                          {750, 7.5, 3, true},  {12345.67, 0.5, 50, false}, {500, 12, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.V) + " " + std::to_string(c.r) + " " + std::to_string(c.n));
        // Closed form: V = P * (e + (1 - x^-k) / i), e = 1 with the first paid at once.
        const double i = c.r / 100;
        const int k = c.entrada ? c.n - 1 : c.n;
        const double exact = c.V / ((c.entrada ? 1 : 0) + (1 - std::pow(1 + i, -k)) / i);
        const vq::InterestSearch s = vq::searchInstalment(c.V, c.r, c.n, c.entrada, std::round(c.V / c.n * 100) / 100);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(std::round(s.value * 100), std::floor(exact * 100)) << s.value << " vs " << exact;
    }
}

// ---- checks and their messages --------------------------------------------------

TEST(InterestChecks, EachRefusalShowsItsMessageAndKeepsWhatWasAlreadyWritten) {
    struct Case {
        const char* what;
        InterestFields in;
        InterestMessage message;
        const char* valVista;  // what the field shows afterwards
        const char* valPrest;
    };
    const Case cases[] = {
        {"no cash price", fields(kRate, "", "12", "100", ""), InterestMessage::CashPriceMissing, "", "100"},
        {"cash price in letters", fields(kRate, "abc", "12", "100", ""), InterestMessage::CashPriceMissing, "abc",
         "100"},
        {"no count chosen", fields(kRate, "1000", "", "100", ""), InterestMessage::CountMissing, "1000", "100"},
        {"no instalment", fields(kRate, "1000", "12", "", ""), InterestMessage::InstalmentMissing, "1,000.00", ""},
        {"instalment equal to the price", fields(kRate, "1000", "12", "1000", ""),
         InterestMessage::InstalmentNotBelowCash, "1,000.00", "1,000.00"},
        {"instalment above the price", fields(kRate, "1000", "12", "1500.5", ""),
         InterestMessage::InstalmentNotBelowCash, "1,000.00", "1,500.50"},
        // Compared after both are written as money: 999.999 is 1,000.00.
        {"instalment that rounds to the price", fields(kRate, "1000", "12", "999.999", ""),
         InterestMessage::InstalmentNotBelowCash, "1,000.00", "1,000.00"},
        {"no rate", fields(kPrest, "1000", "12", "", ""), InterestMessage::RateMissing, "1,000.00", ""},
        {"rate in letters, old instalment reformatted", fields(kPrest, "1000", "12", "94.5", "x"),
         InterestMessage::RateMissing, "1,000.00", "94.50"},
        // Nothing or less paid a month: only a rate of -100 % would fit.
        {"instalment of zero", fields(kRate, "1000", "12", "0", ""), InterestMessage::InstalmentMissing, "1,000.00",
         "0.00"},
        {"instalment below zero", fields(kRate, "1000", "12", "-5", ""), InterestMessage::InstalmentMissing, "1,000.00",
         "-5.00"},
        {"instalment that rounds to zero", fields(kRate, "1000", "12", "0.004", ""), InterestMessage::InstalmentMissing,
         "1,000.00", "0.00"},
        {"rate of -100 %", fields(kPrest, "1000", "12", "", "-100"), InterestMessage::RateMissing, "1,000.00", ""},
        {"rate below -100 %", fields(kPrest, "1000", "12", "", "-250"), InterestMessage::RateMissing, "1,000.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vq::InterestResult out = vq::calculateInterest(c.in, en());
        EXPECT_EQ(out.message, c.message);
        EXPECT_TRUE(vq::interestMessageIsWarning(out.message));
        EXPECT_EQ(out.focus, vq::interestMessageFocus(c.message));
        EXPECT_EQ(str(out.fields.txtValVista), c.valVista);
        EXPECT_EQ(str(out.fields.txtValPrest), c.valPrest);
        EXPECT_EQ(out.fields.txtJuroAp, c.in.txtJuroAp);
        EXPECT_EQ(out.fields.txtValFinal, c.in.txtValFinal);
    }
    // Just below the price passes.
    EXPECT_EQ(vq::calculateInterest(fields(kRate, "1000", "12", "999.99", ""), en()).message, InterestMessage::None);
}

TEST(InterestChecks, MessagesInBothLanguagesWithTheirFocusAndIcon) {
    struct Case {
        InterestMessage message;
        const char* english;
        const char* portuguese;
        InterestFocus focus;
        bool warning;
    };
    const Case cases[] = {
        {InterestMessage::CashPriceMissing, "Verify the Initial Value Field", "Preencha o Valor do Produto à Vista",
         InterestFocus::txtValVista, true},
        {InterestMessage::CountMissing, "Verify the Amount Monthly Field", "Informe a Quantidade de Parcelas",
         InterestFocus::cbParcelas, true},
        {InterestMessage::InstalmentMissing, "Verify the Fixed Installment Field", "Informe o Valor da Prestação",
         InterestFocus::txtValPrest, true},
        {InterestMessage::InstalmentNotBelowCash,
         "The value of the installment cannot be larger or equal to the initial value",
         "O valor da prestação NÃO pode ser maior ou igual ao valor à vista", InterestFocus::txtValPrest, true},
        {InterestMessage::RateMissing, "Verify the Interest field", "Informe o Juro para Cálculo",
         InterestFocus::txtJuroAp, true},
        {InterestMessage::CalculationError, "Err Calculate. Verify all fields!",
         "Erro no cálculo, verifique o preechimento dos campos.\r\rCaso o erro persista, tente uma destas "
         "alternativas:\r-Diminuir o valor da Prestação Fixa\r-Diminuir o Juro Real\r-Diminuir a quantidade "
         "de parcelas",
         InterestFocus::Unchanged, false},
        {InterestMessage::None, "", "", InterestFocus::Unchanged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(str(vq::interestMessageText(c.message, vq::Language::English)), c.english);
        EXPECT_EQ(str(vq::interestMessageText(c.message, vq::Language::Portuguese)), c.portuguese);
        EXPECT_EQ(vq::interestMessageFocus(c.message), c.focus);
        EXPECT_EQ(vq::interestMessageIsWarning(c.message), c.warning);
    }
}

// ---- the error exit -------------------------------------------------------------

TEST(InterestErrorExit, SearchedFieldShowsErro) {
    struct Case {
        const char* what;
        InterestFields in;
        const char* valFinal;  // written before the failure, or left alone
    };
    const Case cases[] = {
        // The exact rate is about -96.8 %: stage 1 steps from -95 to -105.
        {"rate search past -100 %", fields(kRate, "1000", "02", "1", ""), "2.00"},
        // A month's debt exceeds any number.
        {"rate that overflows", fields(kPrest, "1000", "50", "", "99999999999999999999"), ""},
        // Near 100 % a month over 50 months a millionth of a percent leaves
        // far more than 1 % of the price owed.
        {"residual above one hundredth of the price", fields(kRate, "1000", "50", "999.99", ""), "49,999.50"},
        // A price of 17 digits at 100 %: a walk of 1000 at a time would take
        // about 1e14 steps.
        {"more steps than the bound", fields(kPrest, "99999999999999999", "50", "", "100"), ""},
        // At this size the field keeps no digit for a step of 100, so the
        // search could never move.
        {"step lost to the field's digits", fields(kPrest, "1000000000000000000", "02", "", "-50"), ""},
        {"no instalments to divide by", fields(kPrest, "1000", "0", "", "2"), ""},
        {"a single instalment paid at once leaves nothing to search", fields(kRate, "1000", "1", "100", "", true),
         "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vq::InterestResult out = vq::calculateInterest(c.in, en());
        EXPECT_EQ(out.message, InterestMessage::CalculationError);
        EXPECT_FALSE(vq::interestMessageIsWarning(out.message));
        EXPECT_EQ(out.focus, InterestFocus::Unchanged);
        EXPECT_EQ(str(out.fields.txtValFinal), c.valFinal);
        if (c.in.mode == kRate) {
            EXPECT_EQ(str(out.fields.txtJuroAp), "Erro");
            EXPECT_NE(str(out.fields.txtValPrest), "Erro");
        } else {
            EXPECT_EQ(str(out.fields.txtValPrest), "Erro");
            EXPECT_EQ(out.fields.txtJuroAp, c.in.txtJuroAp);
        }
        // "Erro" is no number: the dialog's report stays unwritten.
        EXPECT_FALSE(en().readsAsNumber(out.fields.txtJuroAp) && en().readsAsNumber(out.fields.txtValPrest));
    }
}

TEST(InterestErrorExit, SearchesThatWouldNeverEndStop) {
    // A step of 100 on 5e17 is lost in the field's 15 digits: stop at once
    // rather than repeat it.
    const vq::InterestSearch lost = vq::searchInstalment(1e18, -50, 2, false, 5e17);
    EXPECT_FALSE(lost.ok);
    EXPECT_EQ(lost.steps, 0);
    EXPECT_EQ(lost.value, 5e17);
    // Whatever the count of months, the walk down stops at the first rate at
    // or below -100 %: -105 from 15 in steps of 10.
    struct Case {
        double P, n;  // exact rates near -96.8 % and -98.6 %
    };
    for (const Case c : {Case{1, 2}, Case{0.001, 3}}) {
        SCOPED_TRACE(c.n);
        const vq::InterestSearch down = vq::searchRate(1000, c.P, c.n, false);
        EXPECT_FALSE(down.ok);
        EXPECT_EQ(down.value, -105);
        EXPECT_EQ(down.steps, 12);
    }
    // A rate above the bound is still found: about -90 % here.
    const vq::InterestSearch low = vq::searchRate(1000, 1, 3, false);
    ASSERT_TRUE(low.ok);
    EXPECT_GT(low.value, -91);
    EXPECT_LT(low.value, -89);
}

TEST(InterestErrorExit, StepLimitEndsALongSearch) {
    // The exact rate is near 9,999,800 % a month: a step of 1 % at a time.
    const vq::InterestSearch cut = vq::searchRate(1000, 999.99, 2, true, 1000);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.steps, 1000);
    // A limit the search needs exactly is enough.
    const vq::InterestSearch full = vq::searchRate(1000, 100, 12, false);
    ASSERT_TRUE(full.ok);
    EXPECT_TRUE(vq::searchRate(1000, 100, 12, false, full.steps).ok);
    EXPECT_FALSE(vq::searchRate(1000, 100, 12, false, full.steps - 1).ok);
}

// ---- the balance rule -----------------------------------------------------------

TEST(InterestBalance, OwedAfterTheLastInstalment) {
    struct Case {
        const char* what;
        double V, P, r, n;
        bool entrada;
        double expected;
    };
    const Case cases[] = {
        {"exact plan", 1200, 100, 0, 12, false, 0},
        {"instalments fall short", 1000, 100, 0, 9, false, 100},
        {"instalments overpay", 1000, 100, 0, 12, false, -200},
        {"two months at 10 %", 1000, 100, 10, 2, false, 1000},          // 1000 -> 1000 -> 1000
        {"first paid at once", 1000, 100, 10, 2, true, 890},            // 900 -> 890
        {"one instalment, paid at once", 1000, 100, 10, 1, true, 900},  // no month left
        {"no instalments", 1000, 100, 10, 0, false, 1000},
        {"negative rate", 1000, 100, -50, 2, false, 100},  // 1000 -> 400 -> 100
        // The count rounds half to even.
        {"2.5 months are 2", 1000, 100, 10, 2.5, false, 1000},
        {"3.5 months are 4", 1000, 0, 100, 3.5, false, 16000},
        {"3.5 less the first are 2", 1000, 0, 100, 3.5, true, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(vq::interestBalance(c.V, c.P, c.r, c.n, c.entrada), c.expected, 1e-9);
    }
}

// ---- the field round trip -------------------------------------------------------

TEST(InterestFieldNumbers, ShortestPlainTextOfFifteenDigits) {
    struct Case {
        double value;
        const char* english;
        const char* portuguese;
    };
    const Case cases[] = {
        {2.922855, "2.922855", "2,922855"},
        {15, "15", "15"},
        {-5, "-5", "-5"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {0.000001, "0.000001", "0,000001"},
        {1234567.5, "1234567.5", "1234567,5"},  // never grouped
        {0.1 + 0.2, "0.3", "0,3"},
        {2.922855 - 0.000001 + 0.000001, "2.922855", "2,922855"},
        {1e20, "100000000000000000000", "100000000000000000000"},  // never in exponent form
        {123456789012345678.0, "123456789012346000", "123456789012346000"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {-0.00001234, "-0.00001234", "-0,00001234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(str(vq::fieldNumberText(c.value, en())), c.english);
        EXPECT_EQ(str(vq::fieldNumberText(c.value, pt())), c.portuguese);
        // What the field gives back is what the searches go on with.
        for (const LocaleText* l : {&en(), &pt()}) {
            const std::optional<double> back = l->value(vq::fieldNumberText(c.value, *l));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, vq::fieldRoundTrip(c.value));
        }
    }
    EXPECT_EQ(vq::fieldRoundTrip(0.1 + 0.2), 0.3);
    EXPECT_FALSE(std::signbit(vq::fieldRoundTrip(-0.0)));
    EXPECT_TRUE(vq::fieldNumberText(INFINITY, en()).isEmpty());
}

}  // namespace
