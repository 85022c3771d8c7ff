// The cost of one keystroke through the whole engine (key pipeline, entry
// field, key engine, tape arithmetic) on tapes of growing length.
#include "day_tape.h"
#include "support/calc.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using vq::test::Calc;

// A closed tape of about the given length, as a day of totals leaves it.
void fillTape(Calc& calc, int length) {
    calc->txtFita.SetText(vq::bench::withTotals(calc->txtFita.Text(), length));
    calc->LimpaTudo();
}

// Times keys with the clock around them alone, so that putting the tape back
// between iterations is not counted.
template <typename Reset>
void timeKeys(benchmark::State& state, Calc& calc, const QString& keys, Reset reset) {
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        calc.type(keys);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count() / double(keys.size()));
        reset();
    }
}

// Per keystroke: a digit, an operator, a total.
void BM_Key(benchmark::State& state, const char* prefix, const char* key) {
    Calc calc;
    calc.platform.boxes.defaultAnswer = vq::MsgResult::No;  // a user who keeps declining the clear question
    fillTape(calc, int(state.range(0)));
    calc.type(QString::fromLatin1(prefix));
    const QString tape = calc->txtFita.Text();
    const QString entry = calc->txtEntrada.Text();
    const QString total = calc->lblTotal.Caption();
    const QString display = calc->lblVisor[0].Caption();
    const QString counter = calc->lblVisor[1].Caption();
    const QString pending = calc->Tag;
    timeKeys(state, calc, QString::fromLatin1(key), [&] {
        // Put the state back without running the arithmetic, in a buffer of
        // its own with room to grow, as the tape's own text has.
        QString own;
        own.reserve(tape.size() + 4096);
        own.append(tape);
        calc->txtFita.Locked = false;
        calc->txtFita.SetText(QString());
        calc->txtFita.SetText(own);
        own = QString();
        calc->txtFita.Locked = true;
        calc->lblTotal.SetCaption(total);
        calc->lblVisor[0].SetCaption(display);
        calc->lblVisor[1].SetCaption(counter);
        calc->Tag = pending;
        calc->txtEntrada.SetText(entry);
        calc->txtEntrada.SetSelStart(int(entry.size()));
        calc.platform.boxes.shown.clear();
    });
}
BENCHMARK_CAPTURE(BM_Key, digit, "12", "5")
    ->Arg(0)
    ->Arg(21000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Key, plus, "12", "+")
    ->Arg(0)
    ->Arg(21000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Key, total, "12+3", "=")
    ->Arg(0)
    ->Arg(21000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// Ctrl+Z on the last entry of a calculation open at the end of the tape. The
// entry it voids is typed before the clock starts; the tape is put back after.
void BM_Void(benchmark::State& state) {
    Calc calc;
    fillTape(calc, int(state.range(0)));
    calc.type(QStringLiteral("12+"));
    const QString tape = calc->txtFita.Text();
    for (auto _ : state) {
        calc.type(QStringLiteral("3+"));
        const auto begin = std::chrono::steady_clock::now();
        calc.type(QStringLiteral("\x1a"));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        // The void put the state back; the tape keeps its two lines until here.
        QString own;
        own.reserve(tape.size() + 4096);
        own.append(tape);
        calc->txtFita.Locked = false;
        calc->txtFita.SetText(QString());
        calc->txtFita.SetText(own);
        own = QString();
        calc->txtFita.Locked = true;
    }
}
BENCHMARK(BM_Void)->Arg(0)->Arg(21000)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
