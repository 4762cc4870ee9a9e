// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of many points (the study, the map) reports from its own threads;
// its window handles the news on the interface thread through the event loop,
// so that it stays responsive, and only while the run is still its current one.

#include <QMetaObject>
#include <QObject>
#include <utility>

namespace kelvara::ui {

// run: has Progressed(int run, int done), Finished(outcome) and Current(int run).
template <typename Run, typename OnProgress, typename OnFinished>
void HandRunToWindow(QObject* window, Run& run, OnProgress progress, OnFinished finished) {
    run.Progressed = [window, &run, progress](int id, int done) {
        QMetaObject::invokeMethod(
            window,
            [&run, progress, id, done] {
                if (run.Current(id)) progress(done);
            },
            Qt::QueuedConnection);
    };
    run.Finished = [window, finished](auto outcome) {
        QMetaObject::invokeMethod(
            window, [finished, outcome = std::move(outcome)]() mutable { finished(std::move(outcome)); },
            Qt::QueuedConnection);
    };
}

}  // namespace kelvara::ui
