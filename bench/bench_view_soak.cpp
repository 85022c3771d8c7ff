// A long day at the real window: 100,000 keystrokes of mixed calculations as
// Qt key events to the focused widget of the main window under the offscreen
// platform, each followed by the event processing (repaint included) it
// causes; the full-tape question is answered Yes by the fake box, as the user
// would. Reports the time per keystroke in each tenth of the run (it must stay
// flat), the peak RSS after 10,000 and after 100,000 keystrokes, and how many
// times the tape was cleared.
//
// Under LeakSanitizer (ASan's quarantine makes its RSS grow; the figures that
// count are the plain build's):
//   cmake -S . -B build-asan-bench -G Ninja -DVQ_SANITIZE=ON && ninja -C build-asan-bench bench_view_soak
//   ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp build-asan-bench/bench_view_soak
#include "soak_day.h"
#include "view/shown_calculator.h"
#include "view_benchmark_main.h"

#include <QKeyEvent>

#include <chrono>
#include <string>

namespace {

// One character of the day as the key a user presses.
void pressKey(QWidget* target, QChar c) {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString text(c);
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        key = Qt::Key(Qt::Key_0 + (u - '0'));
    else if (u == 1)
        key = Qt::Key_A, mods = Qt::ControlModifier;
    else if (u == 3)
        key = Qt::Key_C, mods = Qt::ControlModifier;
    else if (u == '\b')
        key = Qt::Key_Backspace;
    else if (u == '+')
        key = Qt::Key_Plus;
    else if (u == '-')
        key = Qt::Key_Minus;
    else if (u == '*')
        key = Qt::Key_Asterisk;
    else if (u == '/')
        key = Qt::Key_Slash;
    else if (u == '%')
        key = Qt::Key_Percent;
    else if (u == '=')
        key = Qt::Key_Equal;
    else if (u == ',')
        key = Qt::Key_Comma;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void BM_SoakView(benchmark::State& state) {
    for (auto _ : state) {
        vq::test::ShownCalculator calc("pt_BR", vq::test::Wait::None);
        vq::test::FakePlatform& platform = calc.fakes;
        platform.boxes.defaultAnswer = vq::MsgResult::Yes;  // "clear all the calculations?" Yes
        vq::FormView& view = *calc.view;
        QCoreApplication::processEvents();

        vq::bench::soak(state, platform.boxes, calc.form.txtFita, [&](QChar c) {
            pressKey(view.focusWidget() ? view.focusWidget() : &view, c);
            QCoreApplication::processEvents();
        });
        calc.windows.close(calc.form);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SoakView)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

VQ_VIEW_BENCHMARK_MAIN();
