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

constexpr int kKeystrokes = 100000;
constexpr int kSlices = 10;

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
                QWidget* target = view.focusWidget() ? view.focusWidget() : &view;
                pressKey(target, pending.front());
                pending.remove(0, 1);
                QCoreApplication::processEvents();
                ++typed;
                if (typed == 10000) rssAt10k = vq::bench::peakRssMb();
            }
            const auto end = std::chrono::steady_clock::now();
            perKey[s] = std::chrono::duration<double, std::micro>(end - begin).count() / slice;
            // The fake keeps every box it showed; count them and let them go,
            // so that only the program's own memory is measured.
            for (const vq::test::ShownBox& box : platform.boxes.shown)
                if (box.buttons == vq::MsgButtons::YesNo) ++clears;
            platform.boxes.shown.clear();
        }
        state.counters["rss_10k_MB"] = rssAt10k;
        state.counters["rss_100k_MB"] = vq::bench::peakRssMb();
        state.counters["tape_clears"] = clears;
        state.counters["tape_chars_end"] = double(calc.form.txtFita.Text().size());
        for (int s = 0; s < kSlices; ++s)
            state.counters["us_per_key_" + std::to_string((s + 1) * slice / 1000) + "k"] = perKey[s];
        state.counters["last_over_first"] = perKey[kSlices - 1] / perKey[0];
        calc.windows.close(calc.form);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SoakView)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

VQ_VIEW_BENCHMARK_MAIN();
