// The cost of one press of a date dialog button. The leap-day scan steps a
// year at a time, so the widest span the fields can hold is the worst case.
#include "dates/date_math.h"

#include <benchmark/benchmark.h>

namespace {

const vq::LocaleText& locale() {
    static const vq::LocaleText l = vq::LocaleText::named(QStringLiteral("pt_BR"));
    return l;
}

void pressYears(benchmark::State& state, const vq::DateFields& fields) {
    const vq::DateContext ctx{locale(), true, QDate(2025, 6, 15)};
    for (auto _ : state) {
        vq::DateCalculation result = vq::calculateDates(vq::SplitUnit::Years, fields, ctx);
        benchmark::DoNotOptimize(result);
    }
}

void BM_YearsSplitOfOneYear(benchmark::State& state) {
    vq::DateFields f;
    f.txtData = {QStringLiteral("01/03/2023"), QStringLiteral("01/03/2024")};
    pressYears(state, f);
}
BENCHMARK(BM_YearsSplitOfOneYear);

void BM_YearsSplitOfTheWholeCalendar(benchmark::State& state) {
    vq::DateFields f;
    f.txtData = {QStringLiteral("01/01/0100"), QStringLiteral("31/12/9999")};
    pressYears(state, f);
}
BENCHMARK(BM_YearsSplitOfTheWholeCalendar);

// Typed years scan twice or more: once to move the final date, once to split.
void BM_TypedNineHundredNinetyNineYears(benchmark::State& state) {
    vq::DateFields f;
    f.txtData = {QStringLiteral("01/03/2016"), vq::dateMask()};
    f.txtAnos = QStringLiteral("999");
    pressYears(state, f);
}
BENCHMARK(BM_TypedNineHundredNinetyNineYears);

}  // namespace

BENCHMARK_MAIN();
