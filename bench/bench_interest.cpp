// The cost of one press of the interest dialog's Calculate button: the checks,
// the staged search with every trial value written as text and read back,
// and the fields' money texts.
#include "interest/interest_math.h"

#include <benchmark/benchmark.h>

namespace {

void run(benchmark::State& state, const vq::InterestFields& fields) {
    const vq::LocaleText locale = vq::LocaleText::named(QStringLiteral("pt_BR"));
    long long steps = 0;
    for (auto _ : state) {
        vq::InterestResult result = vq::calculateInterest(fields, locale);
        steps = result.search.steps;
        benchmark::DoNotOptimize(result);
    }
    state.counters["steps"] = double(steps);
}

// The price V in n instalments of p: the rate to find.
vq::InterestFields ratePlan(const char* V, const char* n, const char* p) {
    vq::InterestFields f;
    f.mode = vq::InterestMode::Interest;
    f.txtValVista = QString::fromLatin1(V);
    f.cbParcelas = QString::fromLatin1(n);
    f.txtValPrest = QString::fromLatin1(p);
    return f;
}

// The price V in n instalments at r % a month: the instalment to find.
vq::InterestFields instalmentPlan(const char* V, const char* n, const char* r) {
    vq::InterestFields f;
    f.mode = vq::InterestMode::Installment;
    f.txtValVista = QString::fromLatin1(V);
    f.cbParcelas = QString::fromLatin1(n);
    f.txtJuroAp = QString::fromLatin1(r);
    return f;
}

// 1000 at once or 12 of 100: the rate, 2,922855 % a month.
void BM_RateSearch(benchmark::State& state) { run(state, ratePlan("1000", "12", "100")); }
BENCHMARK(BM_RateSearch);

// 1000 at 2 % a month in 12: the instalment, 94,55.
void BM_InstalmentSearch(benchmark::State& state) { run(state, instalmentPlan("1000", "12", "2")); }
BENCHMARK(BM_InstalmentSearch);

// The slowest plans within the dialog's limits (50 instalments, rates up to
// 100 % a month, prices up to 20 characters). The instalment search walks
// 1000 at a time from V / n: at 100 % the instalment is about the price, so
// a price of 100 million takes about 98,000 steps and still succeeds...
void BM_SlowestInstalmentPlan(benchmark::State& state) { run(state, instalmentPlan("100000000", "50", "100")); }
BENCHMARK(BM_SlowestInstalmentPlan)->Unit(benchmark::kMillisecond);

// ... and a larger price runs into the bound on the steps and takes the
// error exit (a price of 20 digits loses the step of 1000 to the field's
// 15 digits and stops at once).
void BM_StepBoundPlan(benchmark::State& state) { run(state, instalmentPlan("99999999999999999", "50", "100")); }
BENCHMARK(BM_StepBoundPlan)->Unit(benchmark::kMillisecond);

// The rate search at its farthest within the limits: 99 % a month.
void BM_SlowestRatePlan(benchmark::State& state) { run(state, ratePlan("1000", "50", "990")); }
BENCHMARK(BM_SlowestRatePlan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
