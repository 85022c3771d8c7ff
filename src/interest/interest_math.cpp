/*
 * Finds either the monthly rate of an instalment plan or its instalment by trial.
 * calculateInterest checks the field texts, rewrites the amounts as money and hands the numbers to
 * one of two searches, which share stagedSearch and differ in stage table, starting value and
 * lower bound. interestBalance, the debt left after the last instalment, judges each trial, and
 * fieldRoundTrip rounds the next one. What comes back is a full set of texts with a message, a
 * focus target and the end of the search.
 */
#include "interest/interest_math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace vq {

// Ties are settled by the parity of the lower neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives
// 0. NaN fails both comparisons and comes out as NaN.
double roundHalfEven(double x) {
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

namespace {

const QString kMoney = QStringLiteral("#,##0.00");

struct MessageTexts {
    InterestMessage message;
    Text text;
};

const MessageTexts kMessages[] = {
    {InterestMessage::CashPriceMissing, {u"Verify the Initial Value Field", u"Preencha o Valor do Produto à Vista"}},
    {InterestMessage::CountMissing, {u"Verify the Amount Monthly Field", u"Informe a Quantidade de Parcelas"}},
    {InterestMessage::InstalmentMissing, {u"Verify the Fixed Installment Field", u"Informe o Valor da Prestação"}},
    {InterestMessage::InstalmentNotBelowCash,
     {u"The value of the installment cannot be larger or equal to the initial value",
      u"O valor da prestação NÃO pode ser maior ou igual ao valor à vista"}},
    {InterestMessage::RateMissing, {u"Verify the Interest field", u"Informe o Juro para Cálculo"}},
    {InterestMessage::CalculationError,
     {u"Err Calculate. Verify all fields!",
      u"Erro no cálculo, verifique o preechimento dos campos.\r"
      u"\r"
      u"Caso o erro persista, tente uma destas alternativas:\r"
      u"-Diminuir o valor da Prestação Fixa\r"
      u"-Diminuir o Juro Real\r"
      u"-Diminuir a quantidade de parcelas"}},
};

// Money amounts compare at four decimals.
double money4(double x) { return roundHalfEven(x * 10000.0); }

// The value as 15 significant digits: "d.dddddddddddddde+XX".
struct Digits15 {
    std::array<char, 32> text{};
    char* end = nullptr;
};

Digits15 digits15(double value) {
    Digits15 d;
    d.end = std::to_chars(d.text.data(), d.text.data() + d.text.size(), value, std::chars_format::scientific, 14).ptr;
    return d;
}

// One step of a staged search: applies while the balance has this sign.
struct Stage {
    int sign;
    double change;
};

// A positive balance means the rate is too high, so the downward steps carry the plus sign. With V
// = 100, P = 60, n = 2 and no entrada the rate goes 15, 5, up by 1 to 14, down by 0.1 to 13, up by
// 0.01 to 13.07 and so on, each finer stage walking back over the last overshoot.
constexpr Stage kRateStages[] = {{+1, -10},    {-1, +1},      {+1, -0.1},     {-1, +0.01},
                                 {+1, -0.001}, {-1, +0.0001}, {+1, -0.00001}, {-1, +0.000001}};
// Here a positive balance means the instalment is too small, so plus goes with the upward steps.
// The last stage walks down, so a finished search ends on a balance of zero or a little above it.
constexpr Stage kInstalmentStages[] = {{+1, +1000}, {-1, -100}, {+1, +10}, {-1, -1}, {+1, +0.1}, {-1, -0.01}};

// Each step takes the first available stage, from the top, whose sign the
// balance has; a stage is available until the one after it has run once.
template <typename BalanceAt>
InterestSearch stagedSearch(double start, std::span<const Stage> stages, double lowest, long long stepLimit,
                            BalanceAt balanceAt) {
    InterestSearch s;
    s.value = start;
    // Marks the stages that have run; its size limits a table to eight stages.
    std::array<bool, 8> applied{};
    const std::size_t count = stages.size();
    for (;;) {
        s.balance = balanceAt(s.value);
        if (!std::isfinite(s.balance)) return s;  // an overflow abandons the calculation
        std::size_t chosen = count;
        for (std::size_t i = 0; i < count; ++i) {
            // Closing a stage once its successor has run keeps the coarse step from undoing the
            // finer ones, and is what lets the search end.
            if (i + 1 < count && applied[i + 1]) continue;
            if (stages[i].sign > 0 ? s.balance > 0 : s.balance < 0) {
                chosen = i;
                break;
            }
        }
        // No open stage fits: the balance is exactly zero, or the finest stage has just carried it
        // across.
        if (chosen == count) {
            s.ok = true;
            return s;
        }
        // Tested after the success exit, so a search that arrives with its last allowed step still
        // succeeds.
        if (s.steps >= stepLimit) return s;
        applied[chosen] = true;
        const double next = fieldRoundTrip(s.value + stages[chosen].change);
        // A step lost in the 15-digit rounding would repeat forever.
        if (next == s.value || !std::isfinite(next)) return s;
        s.value = next;
        ++s.steps;
        if (s.value <= lowest) return s;
    }
}

// An instalment cut down to the cent leaves a little owed, and over many
// months at a high rate that little grows past any fixed share of the
// price. The instalment is right when one cent more would overpay.
bool centUpOverpays(const InterestFields& f, double V, double n, const InterestSearch& search,
                    const LocaleText& locale) {
    if (f.mode != InterestMode::Installment || !search.ok || search.balance < 0) return false;
    const std::optional<double> r = locale.value(f.txtJuroAp);
    if (!r) return false;
    // At V = 100, n = 2, r = 10 without entrada the search stops at 57.61 with 0.019 owed; 57.62
    // gives -0.002, so the answer is true.
    return interestBalance(V, fieldRoundTrip(search.value + 0.01), *r, n, f.chkEntrada) < 0;
}

// Works on its own copy: only the searched field is overwritten, and the other texts and
// result.search stay as the calculation left them.
InterestResult errorExit(InterestResult result) {
    if (result.fields.mode == InterestMode::Interest)
        result.fields.txtJuroAp = kInterestErrorText;
    else
        result.fields.txtValPrest = kInterestErrorText;
    result.message = InterestMessage::CalculationError;
    result.focus = InterestFocus::Unchanged;
    return result;
}

InterestResult withMessage(InterestResult result, InterestMessage message) {
    result.message = message;
    result.focus = interestMessageFocus(message);
    return result;
}

}  // namespace

QString interestMessageText(InterestMessage message, Language language) {
    for (const MessageTexts& m : kMessages) {
        if (m.message == message) return m.text.in(language);
    }
    return {};
}

bool interestMessageIsWarning(InterestMessage message) {
    return message != InterestMessage::None && message != InterestMessage::CalculationError;
}

InterestFocus interestMessageFocus(InterestMessage message) {
    switch (message) {
    case InterestMessage::CashPriceMissing: return InterestFocus::txtValVista;
    case InterestMessage::CountMissing: return InterestFocus::cbParcelas;
    case InterestMessage::InstalmentMissing:
    case InterestMessage::InstalmentNotBelowCash: return InterestFocus::txtValPrest;
    case InterestMessage::RateMissing: return InterestFocus::txtJuroAp;
    case InterestMessage::None:
    case InterestMessage::CalculationError: break;
    }
    return InterestFocus::Unchanged;
}

double interestBalance(double V, double P, double r, double n, bool entrada) {
    // With entrada the first instalment is taken off before any interest accrues, which leaves one
    // month fewer to run.
    double balance = entrada ? V - P : V;
    // Clamped only so that an absurd count cannot overflow the counter.
    const double months = std::clamp(roundHalfEven(entrada ? n - 1 : n), -1.0, 1e15);
    const long long k = std::isnan(months) ? 0 : static_cast<long long>(months);
    // Interest is added to the debt before the instalment comes off: V = 100, P = 60, r = 15, n =
    // 2 gives 100, 55, 3.25.
    for (long long i = 0; i < k; ++i) balance = balance * (r / 100 + 1) - P;
    return balance;
}

QString fieldNumberText(double value, const LocaleText& locale) {
    if (!std::isfinite(value)) return {};
    const Digits15 d = digits15(std::fabs(value));
    std::array<char, 16> digits{};
    int count = 0;
    const char* p = d.text.data();
    for (; p != d.end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits[std::size_t(count++)] = *p;
    }
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so the plus of "e+02" is stepped over.
    if (p != d.end) std::from_chars(p[1] == '+' ? p + 2 : p + 1, d.end, exponent);
    while (count > 0 && digits[std::size_t(count - 1)] == '0') --count;
    if (count == 0) return QStringLiteral("0");

    // value = 0.digits * 10^point
    const int point = exponent + 1;
    QString out;
    out.reserve(count + std::abs(point) + 3);
    if (value < 0) out.append(u'-');
    // 0.05 has the digit 5 and point -1, so one zero goes between the separator and the 5.
    if (point <= 0) {
        out.append(u'0');
        out.append(locale.decimalSeparator());
        out.append(QString(-point, u'0'));
        for (int i = 0; i < count; ++i) out.append(QLatin1Char(digits[std::size_t(i)]));
        return out;
    }
    // 1200 has digits 12 and point 4; places beyond the stored digits are filled with zeros.
    for (int i = 0; i < point; ++i) out.append(QLatin1Char(i < count ? digits[std::size_t(i)] : '0'));
    if (count > point) {
        out.append(locale.decimalSeparator());
        for (int i = point; i < count; ++i) out.append(QLatin1Char(digits[std::size_t(i)]));
    }
    return out;
}

// Steps such as 0.1 have no exact binary form; rounding to 15 digits stops their error from piling
// up, as 0.30000000000000004 comes back as 0.3.
double fieldRoundTrip(double value) {
    if (!std::isfinite(value)) return value;
    const Digits15 d = digits15(value);
    double result = 0;
    std::from_chars(d.text.data(), d.end, result);
    return result == 0 ? 0.0 : result;  // a field never reads back "-0"
}

InterestMessage checkCashAndCount(const InterestFields& fields, const LocaleText& locale) {
    if (!locale.readsAsNumber(fields.txtValVista)) return InterestMessage::CashPriceMissing;
    if (!locale.readsAsNumber(fields.cbParcelas)) return InterestMessage::CountMissing;
    return InterestMessage::None;
}

InterestMessage checkModeInput(const InterestFields& fields, const LocaleText& locale) {
    if (fields.mode == InterestMode::Installment) {
        // At -100 % a month or below no instalment plan makes sense.
        const std::optional<double> r = locale.value(fields.txtJuroAp);
        return r && *r > kLowestRate ? InterestMessage::None : InterestMessage::RateMissing;
    }
    const std::optional<double> P = locale.value(fields.txtValPrest);
    // Nothing paid a month can only be "explained" by a rate of -100 %.
    if (!P || *P <= 0) return InterestMessage::InstalmentMissing;
    const std::optional<double> V = locale.value(fields.txtValVista);
    if (V && money4(*P) >= money4(*V)) return InterestMessage::InstalmentNotBelowCash;
    return InterestMessage::None;
}

// Below -100 % a month a debt changes sign every month: no plan has such a
// rate, and stage 1 would walk down past it without end.
InterestSearch searchRate(double V, double P, double n, bool entrada, long long stepLimit) {
    return stagedSearch(15, kRateStages, kLowestRate, stepLimit,
                        [&](double r) { return interestBalance(V, P, r, n, entrada); });
}

InterestSearch searchInstalment(double V, double r, double n, bool entrada, double start, long long stepLimit) {
    // Trial values are finite, so a bound of minus infinity is never reached and the walk has no
    // floor.
    return stagedSearch(start, kInstalmentStages, -std::numeric_limits<double>::infinity(), stepLimit,
                        [&](double P) { return interestBalance(V, P, r, n, entrada); });
}

InterestResult calculateInterest(const InterestFields& fields, const LocaleText& locale) {
    InterestResult result;
    result.fields = fields;
    InterestFields& f = result.fields;

    if (const InterestMessage m = checkCashAndCount(f, locale); m != InterestMessage::None)
        return withMessage(result, m);

    // Rewriting first means that the check and the calculation both read the two amounts with the
    // decimals the field shows, not as typed.
    f.txtValVista = locale.format(f.txtValVista, kMoney);
    f.txtValPrest = locale.format(f.txtValPrest, kMoney);
    if (const InterestMessage m = checkModeInput(f, locale); m != InterestMessage::None) return withMessage(result, m);

    const double V = *locale.value(f.txtValVista);
    const double n = *locale.value(f.cbParcelas);

    if (f.mode == InterestMode::Interest) {
        const double P = *locale.value(f.txtValPrest);
        // Written before the search, so the total stays in place even when the search takes the
        // error exit.
        f.txtValFinal = locale.format(P * n, kMoney);
        f.txtJuroAp = QStringLiteral("15");
        result.search = searchRate(V, P, n, f.chkEntrada);
        f.txtJuroAp = fieldNumberText(result.search.value, locale);
        if (!result.search.ok) return errorExit(result);
    } else {
        const double r = *locale.value(f.txtJuroAp);
        const double start = V / n;
        if (!std::isfinite(start)) return errorExit(result);  // no instalments: a division by zero
        // The start passes through the money text and is read back, so the walk begins on whole
        // cents, as the final step of 0.01 needs.
        f.txtValPrest = locale.format(start, kMoney);
        result.search = searchInstalment(V, r, n, f.chkEntrada, *locale.value(f.txtValPrest));
        if (!result.search.ok) return errorExit(result);
        const double P = result.search.value;
        f.txtValFinal = locale.format(P * n, kMoney);
        f.txtValPrest = locale.format(P, kMoney);
    }

    // At V = 100 up to 1.00 may be left. In the Interest mode centUpOverpays is false, so a larger
    // rest is an error there.
    if (result.search.balance > V * 0.01 && !centUpOverpays(f, V, n, result.search, locale)) return errorExit(result);
    result.focus = InterestFocus::cmdCalcular;
    return result;
}

}  // namespace vq
