// A zoom step through the real window under the offscreen platform: Ctrl
// with Plus as Qt delivers it, the new sizes and fonts of every widget, the
// tape of 21,000 characters laid out again, until the window is repainted.
#include "view/shown_calculator.h"
#include "view_benchmark_main.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void sendKey(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

// range(0): the tape's length; range(1): the zoom the step starts from.
void BM_ViewZoomStep(benchmark::State& state) {
    vq::test::ShownCalculator calc("pt_BR", vq::test::Wait::None);
    vq::frmCalcula& form = calc.form;
    vq::FormView& view = *calc.view;
    QString tape = form.txtFita.Text();
    while (tape.size() + 23 <= state.range(0)) tape += QStringLiteral("              12,50 +\r\n");
    form.txtFita.SetText(tape);
    form.Timer1.Enabled = false;
    const int from = int(state.range(1));
    form.SetZoom(from);
    view.sync();
    view.repaint();
    QCoreApplication::processEvents();
    QWidget* target = view.focusWidget() ? view.focusWidget() : &view;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        sendKey(target, Qt::Key_Plus, QStringLiteral("+"));
        QCoreApplication::processEvents();
        view.repaint();  // the whole window drawn at the new size
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (form.Zoom == from) state.SkipWithError("the key did not zoom");
        form.SetZoom(from);
        view.sync();
        view.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ViewZoomStep)
    ->Args({21000, 100})
    ->Args({21000, 200})
    ->Args({2000, 100})
    ->UseManualTime()
    ->Iterations(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

VQ_VIEW_BENCHMARK_MAIN();
