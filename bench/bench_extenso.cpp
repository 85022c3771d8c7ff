// The amount in words runs once per Ctrl+T; this keeps an eye on the longest
// amount, the one that builds every group and scale.
#include "words/extenso.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExtensoPortuguesLongest(benchmark::State& state) {
    const auto locale = vq::LocaleText::named(QStringLiteral("pt_BR"));
    const QString value = QStringLiteral("999.999.999.999,99");
    for (auto _ : state) benchmark::DoNotOptimize(vq::ExtensoPortugues(value, locale));
}
BENCHMARK(BM_ExtensoPortuguesLongest);

void BM_ExtensoInglesLongest(benchmark::State& state) {
    const auto locale = vq::LocaleText::named(QStringLiteral("en_US"));
    const QString value = QStringLiteral("999,999,999,999.99");
    for (auto _ : state) benchmark::DoNotOptimize(vq::ExtensoIngles(value, locale));
}
BENCHMARK(BM_ExtensoInglesLongest);

}  // namespace

BENCHMARK_MAIN();
