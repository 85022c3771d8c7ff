// A keystroke through the real window under the offscreen platform: the Qt
// key event, the engine, and the widget update that follows, on tapes of
// 2,000 and 21,000 characters.
#include "view/shown_calculator.h"
#include "view_benchmark_main.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void sendKey(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void BM_ViewKeystroke(benchmark::State& state, Qt::Key key, const char* text) {
    vq::test::ShownCalculator calc("pt_BR", vq::test::Wait::None);
    calc.fakes.boxes.defaultAnswer = vq::MsgResult::No;
    vq::frmCalcula& form = calc.form;
    vq::FormView& view = *calc.view;
    QCoreApplication::processEvents();

    QString tape = form.txtFita.Text();
    while (tape.size() + 23 <= state.range(0)) tape += QStringLiteral("              12,50 +\r\n");
    auto reset = [&] {
        form.txtFita.Locked = false;
        form.txtFita.SetText(tape);
        form.txtFita.Locked = true;
        form.lblTotal.SetCaption(QStringLiteral("100,00"));
        form.Tag = QStringLiteral("+");
        form.txtEntrada.SetText(QStringLiteral("5"));
        form.txtEntrada.SetSelStart(1);
        // The watcher's timer would tick inside the timed event processing:
        // only the keystroke is measured.
        form.Timer1.Enabled = false;
        view.sync();
        QCoreApplication::processEvents();
    };
    reset();
    QWidget* target = view.focusWidget() ? view.focusWidget() : &view;
    const QString keyText = QString::fromLatin1(text);
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        sendKey(target, key, keyText);
        QCoreApplication::processEvents();  // the repaint the key caused
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        reset();
    }
}
BENCHMARK_CAPTURE(BM_ViewKeystroke, digit, Qt::Key_7, "7")
    ->Arg(2000)
    ->Arg(21000)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewKeystroke, plus, Qt::Key_Plus, "+")
    ->Arg(2000)
    ->Arg(21000)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

VQ_VIEW_BENCHMARK_MAIN();
