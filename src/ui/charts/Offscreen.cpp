// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/Offscreen.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <clocale>
#include <cstdio>

namespace kelvara {

// Only fills QT_QPA_PLATFORM when it is unset or empty, so a platform named in the environment
// wins over offscreen.
std::unique_ptr<QApplication> StartOffscreen(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    // Runs after the QApplication constructor, because that constructor switches the C library to
    // the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

bool SaveShot(QWidget* w, const QDir& dir, const QString& name) {
    w->show();
    // Lets the shown widget lay out and paint before grab() takes its picture.
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

}  // namespace kelvara
