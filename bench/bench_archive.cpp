// The kept tapes: opening the earlier-tapes window on a year of them on a
// real disk (365 tapes of 21,000 characters), and saving a tape of that
// length as text, CSV and PDF.
#include "archive/frm_fitas.h"
#include "archive/kept_tapes.h"
#include "archive/tape_export.h"
#include "day_tape.h"
#include "engine/frm_calcula.h"
#include "platform/qt/services/qt_services.h"
#include "platform/qt/services/qt_user_files.h"
#include "platform/qt/services/qt_window_system.h"
#include "shell/tape_record.h"
#include "support/fakes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vq;

// The heading line carries the day's date, so each tape's text differs; kTapeLimit is the length
// handed to withTotals.
QString dayTape(const QDate& day) {
    return bench::withTotals(
        QLatin1Char(' ') + day.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" =========\r\n"), kTapeLimit);
}

// A year of kept tapes in a data folder of its own.
struct Year {
    // The variable is set before QtFiles is built, so that its data folder can resolve to the
    // temporary directory.
    Year() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        disk = std::make_unique<QtFiles>();
        const QDate last(2024, 12, 20);
        // Counts back one day at a time: i = 0 is 20/12/2024 and i = 364 is 22/12/2023, as 2024
        // has a 29 February. The 365 dates are distinct, so no file overwrites another and the
        // counts checked below hold.
        for (int i = 0; i < 365; ++i) {
            const QDate day = last.addDays(-i);
            TapeRecord r{day.toString(QStringLiteral("dd/MM/yyyy")),
                         dayTape(day),
                         QStringLiteral("0"),
                         QStringLiteral("+"),
                         QStringLiteral("0"),
                         QStringLiteral("0,00"),
                         QStringLiteral("000")};
            // The date is turned round for the file name because the slashes of dd/MM/yyyy would
            // be read as folders.
            disk->write(QStringLiteral("tapes/") + day.toString(QStringLiteral("yyyy-MM-dd")) + ".fita", r.encode());
        }
    }
    // Declared before disk, so the folder is made first and removed last, after disk is gone.
    QTemporaryDir dir;
    std::unique_ptr<QtFiles> disk;
};

void BM_ListAYearOfKeptTapes(benchmark::State& state) {
    // Built outside the loop: writing the 365 files is not timed.
    Year year;
    for (auto _ : state) {
        const auto kept = keptTapes(*year.disk);
        if (kept.size() != 365) state.SkipWithError("not every tape was listed");
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_ListAYearOfKeptTapes)->Unit(benchmark::kMillisecond);

// The whole opening as Ctrl+O does it: the list's lines and the newest tape shown.
void BM_OpenTheEarlierTapesWindow(benchmark::State& state) {
    Year year;
    test::FakePlatform fakes;
    // The kept tapes come from the real disk; the other services are fakes.
    Services services{fakes.clipboard, fakes.boxes,     fakes.printer,   fakes.settings,
                      *year.disk,      fakes.processes, fakes.keyboard,  fakes.screen,
                      fakes.clock,     fakes.windows,   fakes.userFiles, VersionRecord{9, 0, 143}};
    const LocaleText locale = LocaleText::named(QStringLiteral("pt_BR"));
    frmCalcula main(services, locale);
    fakes.windows.show(main);
    for (auto _ : state) {
        // Made anew in each pass, so its construction and destruction are timed along with load().
        frmFitas window(main);
        window.load();
        if (window.lstDias.List.size() != 365) state.SkipWithError("not every day was listed");
    }
}
BENCHMARK(BM_OpenTheEarlierTapesWindow)->Unit(benchmark::kMillisecond);

const QString& fullTape() {
    // Built on the first call and then shared by the three save benchmarks.
    static const QString tape = dayTape(QDate(2024, 12, 21));
    return tape;
}

void BM_SaveAsText(benchmark::State& state) {
    QTemporaryDir dir;
    QtWindowSystem windows;
    QtUserFiles files(windows);
    const QString path = dir.filePath(QStringLiteral("fita.txt"));
    // The conversion is timed together with the write, and each pass writes to the same path.
    for (auto _ : state) files.write(path, tapeAsText(fullTape()));
}
BENCHMARK(BM_SaveAsText)->Unit(benchmark::kMicrosecond);

void BM_SaveAsCsv(benchmark::State& state) {
    QTemporaryDir dir;
    QtWindowSystem windows;
    QtUserFiles files(windows);
    const LocaleText locale = LocaleText::named(QStringLiteral("pt_BR"));
    const QString path = dir.filePath(QStringLiteral("fita.csv"));
    for (auto _ : state) files.write(path, tapeAsCsv(fullTape(), locale));
}
BENCHMARK(BM_SaveAsCsv)->Unit(benchmark::kMicrosecond);

void BM_SaveAsPdf(benchmark::State& state) {
    QTemporaryDir dir;
    QtWindowSystem windows;
    QtUserFiles files(windows);
    const QString path = dir.filePath(QStringLiteral("fita.pdf"));
    // Joined before the loop, so the timing covers writePdf alone.
    const QString text = QStringLiteral("\r\n\r\n") + fullTape();
    for (auto _ : state) files.writePdf(path, text, QStringLiteral("courier new"), 10);
}
BENCHMARK(BM_SaveAsPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin as it is constructed;
    // offscreen needs no display. QApplication then takes Qt's own options out of argc and argv
    // before the benchmark library reads the rest.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
