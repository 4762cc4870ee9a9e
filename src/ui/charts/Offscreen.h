// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the programs that draw windows without a screen (the pictures of the
// documentation, the benchmarks of the widgets): the Qt start-up and the
// picture of one window.

#include <QString>
#include <memory>

class QApplication;
class QDir;
class QWidget;

namespace kelvara {

// The application, on the offscreen platform unless QT_QPA_PLATFORM names
// another, with numbers read and written with a point (QApplication switches
// the C library to the user's locale). argc must outlive the application.
std::unique_ptr<QApplication> StartOffscreen(int& argc, char** argv);

// Shows w, lets it lay out and paint, saves it as dir/name.png and prints
// what it wrote (or could not).
bool SaveShot(QWidget* w, const QDir& dir, const QString& name);

}  // namespace kelvara
