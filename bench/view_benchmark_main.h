#pragma once
// BENCHMARK_MAIN for the benchmarks of real widgets: a QApplication on Qt's
// offscreen platform around the run, so no display is needed.

#include <QApplication>

#include <benchmark/benchmark.h>

#define VQ_VIEW_BENCHMARK_MAIN()                 \
    int main(int argc, char** argv) {            \
        qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);            \
        benchmark::Initialize(&argc, argv);      \
        benchmark::RunSpecifiedBenchmarks();     \
        benchmark::Shutdown();                   \
        return 0;                                \
    }                                            \
    int main(int, char**)
