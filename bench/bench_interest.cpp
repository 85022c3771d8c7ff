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

// 1000 at once or 12 of 100: the rate, 2,922855 % a month.
void BM_RateSearch(benchmark::State& state) {
    vq::InterestFields f;
    f.mode = vq::InterestMode::Interest;
    f.txtValVista = QStringLiteral("1000");
    f.cbParcelas = QStringLiteral("12");
    f.txtValPrest = QStringLiteral("100");
    run(state, f);
}
BENCHMARK(BM_RateSearch);

// 1000 at 2 % a month in 12: the instalment, 94,55.
void BM_InstalmentSearch(benchmark::State& state) {
    vq::InterestFields f;
    f.mode = vq::InterestMode::Installment;
    f.txtValVista = QStringLiteral("1000");
    f.cbParcelas = QStringLiteral("12");
    f.txtJuroAp = QStringLiteral("2");
    run(state, f);
}
BENCHMARK(BM_InstalmentSearch);

}  // namespace

BENCHMARK_MAIN();
