// A copied column taken by one watcher tick on the real window under the
// offscreen platform: the engine, then the widget update and repaint that
// follow. The X clipboard itself is measured by tests/clipboard/e2e_run.
#include "view/shown_calculator.h"
#include "view_benchmark_main.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// A fresh window for every take, its show's events done.
struct Window : vq::test::ShownCalculator {
    Window() : ShownCalculator("pt_BR", vq::test::Wait::None) { QCoreApplication::processEvents(); }
};

void BM_ViewTakeColumn(benchmark::State& state) {
    QString column;
    for (int i = 1; i <= state.range(0); ++i) column += QString::number(i * 7 % 1000) + QStringLiteral(",25\r\n");
    for (auto _ : state) {
        auto w = std::make_unique<Window>();
        w->fakes.boxes.answers = {vq::MsgResult::No};  // a long take fills the tape
        w->fakes.clipboard.content = column;
        vq::FormView& view = *w->view;
        const auto begin = std::chrono::steady_clock::now();
        w->form.timerTick(w->form.Timer1);
        view.sync();
        QCoreApplication::processEvents();  // the repaint
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
}
BENCHMARK(BM_ViewTakeColumn)->Arg(300)->Arg(3000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// A tick with nothing on the clipboard to take: one step of the title's
// animation and the window brought up to date, what the idle window costs.
void BM_ViewIdleTick(benchmark::State& state) {
    Window w;
    w.fakes.clipboard.content = QStringLiteral("15");
    w.form.timerTick(w.form.Timer1);
    w.view->sync();
    for (auto _ : state) {
        w.form.timerTick(w.form.Timer1);
        w.view->sync();
    }
}
BENCHMARK(BM_ViewIdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

VQ_VIEW_BENCHMARK_MAIN();
