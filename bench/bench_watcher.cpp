// A copied column taken by one watcher tick, on the model: every value fed
// through the key engine onto the tape, then the total. The clipboard and
// the widgets are measured by tests/clipboard/e2e_run.
#include "support/calc.h"

#include <benchmark/benchmark.h>

namespace {

QString column(int rows, bool twoColumns) {
    QString text;
    for (int i = 1; i <= rows; ++i) {
        text += QString::number(i * 7 % 1000) + QStringLiteral(",25");
        if (twoColumns) text += QStringLiteral("\t") + QString::number(i % 9 + 1);
        text += QStringLiteral("\r\n");
    }
    return text;
}

void BM_TakeColumn(benchmark::State& state, bool twoColumns) {
    const QString text = column(int(state.range(0)), twoColumns);
    for (auto _ : state) {
        state.PauseTiming();
        auto calc = std::make_unique<vq::test::Calc>();
        calc->platform.boxes.answers = {vq::MsgResult::No};  // a long take fills the tape
        calc->platform.clipboard.content = text;
        state.ResumeTiming();
        calc->form().timerTick(calc->form().Timer1);
        benchmark::DoNotOptimize(calc->form().txtFita.Text().size());
        state.PauseTiming();
        calc.reset();
        state.ResumeTiming();
    }
    state.counters["chars"] = double(text.size());
}
BENCHMARK_CAPTURE(BM_TakeColumn, one, false)->Arg(10)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TakeColumn, two, true)->Arg(3000)->Unit(benchmark::kMillisecond);

// The idle tick: the clipboard holds the calculator's own total.
void BM_IdleTick(benchmark::State& state) {
    vq::test::Calc calc;
    calc.type("5=");
    calc->Timer1.Interval = 500;  // keep the title still: the clipboard part alone
    for (auto _ : state) {
        calc->Caption = QStringLiteral("Velmora Quintrel \u00AE");
        calc->takeClipboard();
    }
}
BENCHMARK(BM_IdleTick);

}  // namespace

BENCHMARK_MAIN();
