// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara: the desktop program.

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <clocale>

#include "ui/AppSettings.h"
#include "ui/GuiMessages.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvara"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    // Numbers are read and written with a point whatever the user's locale;
    // QApplication has just switched the C library to that locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    const kelvara::ui::TAppPaths paths = kelvara::ui::DefaultAppPaths();
    // The language chosen in "Fichier > Langue", else the system's; French when
    // the translation cannot be loaded.
    kelvara::ui::ApplyLanguage(kelvara::ui::ChosenLanguage(paths.userSettings));
    kelvara::ui::TFMain window(paths);
    kelvara::ui::InstallGuiMessageSink(&window);
    kelvara::ui::InstallChartActionMessages();
    window.show();
    // "kelvara projet.kvx" opens that project.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) window.OpenProject(args.at(1));
    const int status = app.exec();
    kelvara::SetMessageSink({});  // the window's sink must not outlive the window
    return status;
}
