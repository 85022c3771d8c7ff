#pragma once
// The built-in interest calculation behind frmJuro's cmdCalcular: the balance
// rule, the checks and their messages, and the two staged searches. Pure
// functions over the dialog's field texts, QtCore only, so the dialog's
// handler is "read the fields, call calculateInterest, write the fields back,
// show the box, move the focus".
//
// Every number the dialog keeps lives in a field as text; the searches write
// each trial value into its field and read it back before the next step, so
// a trial value is always rounded to 15 significant digits. fieldNumberText
// and fieldRoundTrip model that round trip, so the results here are the
// dialog's results to the last digit.

#include "platform/locale/language.h"
#include "platform/locale/locale_text.h"

#include <QString>

namespace vq {

// Option1 finds the monthly rate, Option2 the instalment.
enum class InterestMode { Interest, Installment };

// The dialog's fields as texts, named after their controls. In the result of
// calculateInterest they are the texts to write back (unchanged ones included).
struct InterestFields {
    QString txtValVista;      // V, the cash price
    QString cbParcelas;       // n, "02" .. "50", "" while nothing is chosen
    QString txtValPrest;      // P, the fixed instalment
    QString txtJuroAp;        // r, the monthly rate in percent
    QString txtValFinal;      // P x n, the total paid
    bool chkEntrada = false;  // the first instalment is paid at once
    InterestMode mode = InterestMode::Interest;
};

// The message box a calculation ends with, if any.
enum class InterestMessage {
    None,
    CashPriceMissing,        // txtValVista does not read as a number
    CountMissing,            // no number of instalments chosen
    InstalmentMissing,       // Interest mode, txtValPrest not a number
    InstalmentNotBelowCash,  // Interest mode, P >= V
    RateMissing,             // Installment mode, txtJuroAp not a number
    CalculationError,        // the error exit: the searched field shows "Erro"
};

// Where the focus goes after the calculation.
enum class InterestFocus { Unchanged, txtValVista, cbParcelas, txtValPrest, txtJuroAp, cmdCalcular };

// The message's text in the interface's language. Lines of the Portuguese
// error text are separated by "\r". Empty for None.
QString interestMessageText(InterestMessage message, Language language);
// The five checks show a warning; the error exit shows an error (stop) box.
bool interestMessageIsWarning(InterestMessage message);
// The field a check sends the focus to; Unchanged for None and the error exit.
InterestFocus interestMessageFocus(InterestMessage message);

// The debt still owed after the last instalment at monthly rate r (percent):
// balance = V (V - P with entrada), then k = n (n - 1 with entrada, rounded
// half to even) times balance = balance * (r / 100 + 1) - P. Positive when
// the instalments fall short, negative when they overpay, 0 when exact.
double interestBalance(double V, double P, double r, double n, bool entrada);

// Rounds to a whole number, halves to even (as the count of months is read).
double roundHalfEven(double x);

// The text a field shows for a trial value: the shortest plain decimal text
// with at most 15 significant digits, the locale's decimal separator, no
// grouping, ASCII "-", never "-0" ("2,922855" in pt_BR, "94.55" in en_US).
// Empty for infinities and NaN.
QString fieldNumberText(double value, const LocaleText& locale);
// The number the field gives back after fieldNumberText: value rounded to
// 15 significant digits. The same in every locale.
double fieldRoundTrip(double value);

// Steps 1 and 2 of the calculation, run before anything is written (the
// dialog shows the hourglass only when these pass): CashPriceMissing,
// CountMissing or None.
InterestMessage checkCashAndCount(const InterestFields& fields, const LocaleText& locale);
// The check of the mode's own input, on the fields as step 4 left them
// (cash price and instalment rewritten as money): InstalmentMissing,
// InstalmentNotBelowCash (Interest mode), RateMissing (Installment mode) or
// None. P and V are compared rounded to four decimals. An instalment of 0 or
// less is InstalmentMissing, and so is a rate at or below -100 % RateMissing.
InterestMessage checkModeInput(const InterestFields& fields, const LocaleText& locale);

// A bound on the steps of one search. A plan typed within the dialog's
// limits and rates up to 100 % a month needs a few hundred steps in the
// Interest mode; the Installment mode walks 1000 at a time, so a plan of a
// huge price at a high rate would take up to 1e14 steps. The bound keeps the
// slowest press of the button well under a twentieth of a second; such a
// plan takes the error exit.
inline constexpr long long kInterestSearchStepLimit = 100'000;
// No rate at or below this is searched for or accepted (percent a month).
inline constexpr double kLowestRate = -100;

// Where a search ended.
struct InterestSearch {
    bool ok = false;      // false: the search failed and takes the error exit
    double value = 0;     // the last trial value (r or P), as the field holds it
    double balance = 0;   // the balance computed with that value
    long long steps = 0;  // the number of trial values written back
};

// The search of the Interest mode: r from 15 in stages of -10, +1, -0.1,
// +0.01, -0.001, +0.0001, -0.00001, +0.000001. Fails when the balance
// overflows, a step no longer changes r at 15 digits, r falls to -100 or
// below (no plan has such a rate, and the walk down could go on without
// end) or the search runs out of steps.
InterestSearch searchRate(double V, double P, double n, bool entrada, long long stepLimit = kInterestSearchStepLimit);
// The search of the Installment mode: P from `start` (V / n as the money text
// reads back) in stages of +1000, -100, +10, -1, +0.1, -0.01. Fails as the
// rate search does, except for the rate bound.
InterestSearch searchInstalment(double V, double r, double n, bool entrada, double start,
                                long long stepLimit = kInterestSearchStepLimit);

// The residual check of the end: a balance left above one hundredth of the
// price is an error, unless in the Installment mode the instalment one cent
// higher would overpay (then the cut-down instalment is the right one).
//
// The whole of cmdCalcular_Click on the field texts. fields.txtValFinal is
// only written, never read. The result holds the texts to write back into
// the five fields, the box to show after writing them (the dialog's caption
// as its title) and where the focus goes. On success the searched field holds
// the result: r as fieldNumberText ("2.922855"), P with "#,##0.00" ("94.55");
// txtValFinal holds P x n with "#,##0.00". On the error exit the searched
// field holds "Erro".
struct InterestResult {
    InterestFields fields;
    InterestMessage message = InterestMessage::None;
    InterestFocus focus = InterestFocus::Unchanged;
    InterestSearch search;  // where the search ended, when one ran
};
InterestResult calculateInterest(const InterestFields& fields, const LocaleText& locale);

// The text the searched field shows after the error exit.
inline const QString kInterestErrorText = QStringLiteral("Erro");

}  // namespace vq
