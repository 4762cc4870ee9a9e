// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara: the desktop program.

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/StartArguments.h"
#include "common/Version.h"

#include "ui/AppSettings.h"
#include "ui/GuiMessages.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

namespace {
std::vector<std::string> Words(const QStringList& args) {
    std::vector<std::string> words;
    for (qsizetype i = 1; i < args.size(); ++i) words.push_back(args.at(i).toStdString());
    return words;
}
}  // namespace

int main(int argc, char** argv) {
    using kelvara::app::TStartArguments;
    // --version and --help need no screen: answered before Qt looks for one.
    const TStartArguments early = kelvara::app::ReadStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.action == TStartArguments::Action::Version) {
        std::fputs(kelvara::VersionNotice("kelvara").c_str(), stdout);
        return 0;
    }
    if (early.action == TStartArguments::Action::Help) {
        std::fputs(kelvara::app::StartUsage().c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvara"));
    QApplication::setApplicationVersion(QString::fromLatin1(kelvara::VersionNumber()));
    // The desktop entry the window belongs to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kelvara::ApplicationId()));
    // What is left once Qt has taken its own options: at most one project file.
    const TStartArguments start = kelvara::app::ReadStartArguments(Words(QApplication::arguments()));
    if (start.action == TStartArguments::Action::Error) {
        std::fprintf(stderr, "kelvara: %s\n", start.error.c_str());
        return 2;
    }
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
    // "kelvara projet.kvx" opens that project; one that cannot be read is said
    // as "Ouvrir" says it, and the program stays at its defaults.
    if (!start.project.empty()) window.OpenProject(QString::fromStdString(start.project));
    const int status = app.exec();
    kelvara::SetMessageSink({});  // the window's sink must not outlive the window
    return status;
}
