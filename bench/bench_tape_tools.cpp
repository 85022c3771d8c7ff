// The tape tools on tapes of growing length: a search that runs to the last
// line, a letter typed while editing, and a double-click re-entry.
#include "day_tape.h"
#include "support/calc.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vq;
using vq::test::Calc;

void fillTape(Calc& calc, int length) {
    QString tape = bench::withTotals(calc->txtFita.Text(), length);
    tape += QStringLiteral(" Straße \r\n ====================\r\n");
    calc->txtFita.SetText(tape);
    calc->LimpaTudo();
}

// One F3 that finds the text on the last lines, as a new search from the top.
void BM_FindToTheEnd(benchmark::State& state) {
    Calc calc;
    fillTape(calc, int(state.range(0)));
    for (auto _ : state) {
        calc->TextoProcura.clear();
        calc.platform.boxes.inputs.push_back(QStringLiteral("strasse"));
        calc->mnuLocalizar_Click();
        calc.platform.boxes.shown.clear();
    }
}
BENCHMARK(BM_FindToTheEnd)->Arg(21000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A letter typed at the end while the tape is being edited; Backspace puts it back.
void BM_EditLetter(benchmark::State& state) {
    Calc calc;
    fillTape(calc, int(state.range(0)));
    calc->injectKey(vk::F2, 0);
    for (auto _ : state) {
        calc->injectChar(QLatin1Char('a'));
        calc->injectKey(vk::Back, 8);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EditLetter)->Arg(21000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A double-click on a number near the end, which adds it to the open calculation.
void BM_Reentry(benchmark::State& state) {
    Calc calc;
    fillTape(calc, int(state.range(0)));
    calc.type("1+");
    const int at = int(calc->txtFita.Text().lastIndexOf(QStringLiteral("12,50")));
    // Each click adds a line of 23 characters: 2000 of them grow the tape by 46,000.
    for (auto _ : state) {
        calc->txtFita.SetSelStart(at + 1);
        calc->dblClick(calc->txtFita);
    }
}
BENCHMARK(BM_Reentry)->Arg(21000)->Arg(100000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
