#pragma once
// The report the interest dialog posts onto the main window's tape when it
// closes: the plan's figures and the month-by-month schedule of the debt,
// written as an adding-machine run, and the total interest. A pure function
// of the dialog's field texts.

#include "interest/interest_math.h"

#include <QStringList>

#include <optional>

namespace vq {

// The lines of the report, without line ends and without the separator line
// that closes it. nullopt when any of txtValVista, txtValPrest, cbParcelas
// and txtJuroAp is not a number: then nothing is posted. V, P, r and n are
// written as their fields show them; the running balances with "#,##0.00".
std::optional<QStringList> interestTapeReport(const InterestFields& fields, const LocaleText& locale,
                                              Language language);

}  // namespace vq
