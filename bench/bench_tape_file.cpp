// The day's tape file on a real disk: the save that follows every total, on
// a tape of the length where the program offers to clear it, against the
// same keystroke with the file kept in memory.
#include "day_tape.h"
#include "engine/frm_calcula.h"
#include "platform/qt/services/qt_services.h"
#include "support/fakes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace vq;

struct Rig {
    explicit Rig(bool onDisk) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        disk = std::make_unique<QtFiles>();
        Files& files = onDisk ? static_cast<Files&>(*disk) : fakes.files;
        services = std::make_unique<Services>(Services{
            fakes.clipboard, fakes.boxes, fakes.printer, fakes.settings, files, fakes.processes, fakes.keyboard,
            fakes.screen, fakes.clock, fakes.windows, fakes.userFiles, VersionRecord{9, 0, 143}});
        form = std::make_unique<frmCalcula>(*services, locale);
        fakes.windows.show(*form);
        form->txtFita.SetText(bench::withTotals(form->txtFita.Text(), kTapeLimit));
        form->LimpaTudo();
    }
    QTemporaryDir dir;
    test::FakePlatform fakes;
    std::unique_ptr<QtFiles> disk;
    std::unique_ptr<Services> services;
    LocaleText locale = LocaleText::named(QStringLiteral("pt_BR"));
    std::unique_ptr<frmCalcula> form;
};

// "=" after "12+3": the total block, then the record written.
void BM_TotalKeystroke(benchmark::State& state, bool onDisk) {
    Rig rig(onDisk);
    frmCalcula& f = *rig.form;
    const QString tape = f.txtFita.Text();
    for (auto _ : state) {
        for (QChar c : QStringLiteral("12+3")) f.injectChar(c);
        const auto begin = std::chrono::steady_clock::now();
        f.injectChar(QLatin1Char('='));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        f.txtFita.Locked = false;
        f.txtFita.SetText(tape);
        f.txtFita.Locked = true;
    }
}
BENCHMARK_CAPTURE(BM_TotalKeystroke, memory, false)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TotalKeystroke, disk, true)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The save alone: encoding the record and replacing the file.
void BM_SaveTapeFile(benchmark::State& state) {
    Rig rig(true);
    for (auto _ : state) rig.form->saveTapeFile();
}
BENCHMARK(BM_SaveTapeFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
