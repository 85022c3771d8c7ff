#pragma once
// A long day's keystrokes for the soak benchmarks: mixed calculations from a
// fixed seed (sums, differences, products, quotients and percentages of
// amounts with and without cents, a sign change, a mistyped digit taken back,
// a copy of the display), each closed by its total. One calculation a call,
// as the characters Calc::type() takes: '\b' is Backspace, QChar(1) Ctrl+A,
// QChar(3) Ctrl+C. The model soak and the window soak can share it, so both
// type the same day.
#include "platform/controls/controls.h"
#include "support/fakes.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace vq::bench {

class Day {
public:
    QString next() {
        QString keys = amount();
        const int terms = 1 + int(draw(5));
        for (int i = 0; i < terms; ++i) {
            static const char ops[] = {'+', '+', '+', '-', '*', '/'};
            keys += QLatin1Char(ops[draw(sizeof ops)]);
            keys += amount();
            if (draw(10) == 0) keys += QStringLiteral("7\b");
        }
        switch (draw(8)) {
        case 0: keys += QStringLiteral("%"); break;
        case 1: keys += QChar(1); break;
        default: break;
        }
        keys += QLatin1Char('=');
        if (draw(6) == 0) keys += QChar(3);
        return keys;
    }

private:
    std::uint64_t draw(std::uint64_t n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state_ >> 33) % n;
    }
    QString amount() {
        QString digits = QString::number(1 + draw(99999));
        if (draw(2) == 0) digits += QLatin1Char(',') + QString::number(draw(10)) + QString::number(draw(10));
        return digits;
    }
    std::uint64_t state_ = 20241221;
};

// The process's peak resident memory so far, in megabytes.
inline double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Types the day's 100,000 keystrokes, one character at a time through
// `press`, the full-tape question answered by `boxes` as set up by the
// caller; reports the time per keystroke by tenths (it must stay flat), the
// peak memory at 10,000 and at 100,000 keystrokes, and the tape cleared.
inline void soak(benchmark::State& state, vq::test::FakeBoxes& boxes, const TextBox& tape,
                 const std::function<void(QChar)>& press) {
    constexpr int kKeystrokes = 100000;
    constexpr int kSlices = 10;
    constexpr int slice = kKeystrokes / kSlices;
    Day day;
    QString pending;
    int typed = 0;
    int clears = 0;
    double rssAt10k = 0;
    double perKey[kSlices] = {};
    for (int s = 0; s < kSlices; ++s) {
        const auto begin = std::chrono::steady_clock::now();
        for (int k = 0; k < slice; ++k) {
            if (pending.isEmpty()) pending = day.next();
            press(pending.front());
            pending.remove(0, 1);
            if (++typed == 10000) rssAt10k = peakRssMb();
        }
        const auto end = std::chrono::steady_clock::now();
        perKey[s] = std::chrono::duration<double, std::micro>(end - begin).count() / slice;
        // The fake keeps every box it showed; count them and let them go,
        // so that only the program's own memory is measured.
        for (const vq::test::ShownBox& box : boxes.shown)
            if (box.buttons == MsgButtons::YesNo) ++clears;
        boxes.shown.clear();
    }
    state.counters["rss_10k_MB"] = rssAt10k;
    state.counters["rss_100k_MB"] = peakRssMb();
    state.counters["tape_clears"] = clears;
    state.counters["tape_chars_end"] = double(tape.Text().size());
    for (int s = 0; s < kSlices; ++s)
        state.counters["us_per_key_" + std::to_string((s + 1) * slice / 1000) + "k"] = perKey[s];
    state.counters["last_over_first"] = perKey[kSlices - 1] / perKey[0];
}

}  // namespace vq::bench
