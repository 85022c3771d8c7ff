// A long day at the keyboard: 100,000 keystrokes of mixed calculations into
// one calculator on the fake platform, the full tape cleared by answering Yes
// to its question as the user would. Reports the time per keystroke in each
// tenth of the run (it must stay flat), the peak RSS after 10,000 and after
// 100,000 keystrokes, and how many times the tape was cleared.
//
// Under LeakSanitizer (ASan's quarantine makes its RSS grow; the figures
// that count are the plain build's):
//   cmake -S . -B build-asan-bench -G Ninja -DVQ_SANITIZE=ON && ninja -C build-asan-bench bench/bench_soak
//   ASAN_OPTIONS=detect_leaks=1 build-asan-bench/bench/bench_soak
#include "soak_day.h"
#include "support/calc.h"

namespace {

using vq::test::Calc;

void BM_SoakModel(benchmark::State& state) {
    for (auto _ : state) {
        Calc calc;
        calc.platform.boxes.defaultAnswer = vq::MsgResult::Yes;  // "clear all the calculations?" Yes
        vq::bench::soak(state, calc.platform.boxes, calc->txtFita, [&](QChar c) { calc.type(QString(c)); });
    }
}
BENCHMARK(BM_SoakModel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
