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

#include <benchmark/benchmark.h>


#include <chrono>
#include <cstdint>
#include <string>

namespace {

using vq::test::Calc;

constexpr int kKeystrokes = 100000;
constexpr int kSlices = 10;

void BM_SoakModel(benchmark::State& state) {
    for (auto _ : state) {
        Calc calc;
        calc.platform.boxes.defaultAnswer = vq::MsgResult::Yes;  // "clear all the calculations?" Yes
        vq::bench::Day day;
        QString pending;
        int typed = 0;
        int clears = 0;
        double rssAt10k = 0;
        double perKey[kSlices] = {};
        const int slice = kKeystrokes / kSlices;
        for (int s = 0; s < kSlices; ++s) {
            const auto begin = std::chrono::steady_clock::now();
            for (int k = 0; k < slice; ++k) {
                if (pending.isEmpty()) pending = day.next();
                calc.type(pending.left(1));
                pending.remove(0, 1);
                ++typed;
                if (typed == 10000) rssAt10k = vq::bench::peakRssMb();
            }
            const auto end = std::chrono::steady_clock::now();
            perKey[s] = std::chrono::duration<double, std::micro>(end - begin).count() / slice;
            // The fake keeps every box it showed; count them and let them go,
            // so that only the program's own memory is measured.
            for (const vq::test::ShownBox& box : calc.platform.boxes.shown)
                if (box.buttons == vq::MsgButtons::YesNo) ++clears;
            calc.platform.boxes.shown.clear();
        }
        state.counters["rss_10k_MB"] = rssAt10k;
        state.counters["rss_100k_MB"] = vq::bench::peakRssMb();
        state.counters["tape_clears"] = clears;
        state.counters["tape_chars_end"] = double(calc->txtFita.Text().size());
        for (int s = 0; s < kSlices; ++s)
            state.counters["us_per_key_" + std::to_string((s + 1) * slice / 1000) + "k"] = perKey[s];
        state.counters["last_over_first"] = perKey[kSlices - 1] / perKey[0];
    }
}
BENCHMARK(BM_SoakModel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
