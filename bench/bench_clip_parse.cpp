// The clipboard watcher's reading of a copied text: the skip that every tick
// pays while the clipboard holds our own total, and the one-off reading of
// copied columns up to the largest text the watcher takes.
#include "clipboard/clip_parse.h"

#include <benchmark/benchmark.h>

namespace {

const vq::LocaleText& pt() {
    static const vq::LocaleText locale = vq::LocaleText::named(QStringLiteral("pt_BR"));
    return locale;
}

// One column of amounts, or two with a tab between, about `length` characters.
QString column(int length, bool twoColumns) {
    QString text;
    for (int i = 1; text.size() < length - 24; ++i) {
        text += QString::number(i * 7 % 1000) + QStringLiteral(",25");
        if (twoColumns) text += QStringLiteral("\t") + QString::number(i % 9 + 1);
        text += QStringLiteral("\r\n");
    }
    return text;
}

void BM_SeenTotal(benchmark::State& state) {
    const QString total = QStringLiteral("1.234.567,89");
    for (auto _ : state) benchmark::DoNotOptimize(vq::parseClipText(total, total, pt()));
}
BENCHMARK(BM_SeenTotal);

void BM_Column(benchmark::State& state, bool twoColumns) {
    const QString text = column(int(state.range(0)), twoColumns);
    for (auto _ : state) benchmark::DoNotOptimize(vq::parseClipText(text, {}, pt()));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK_CAPTURE(BM_Column, one, false)->Arg(100)->Arg(4000)->Arg(32000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Column, two, true)->Arg(100)->Arg(4000)->Arg(32000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
