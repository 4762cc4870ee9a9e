// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that draw widgets: Qt started offscreen (unless
// QT_QPA_PLATFORM names another platform), then the benchmarks.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/charts/Offscreen.h"

int main(int argc, char** argv) {
    const auto app = kelvara::StartOffscreen(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
