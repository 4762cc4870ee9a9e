// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps what outlives a run: the preferences file (the four
// limits, an ini file named like the executable) and the user's window
// settings (size and place of the window, folder of the last project).

#include <QString>

namespace kelvara::ui {

struct TAppPaths {
    QString preferencesIni;  // the four limits
    QString userSettings;    // window geometry, last project folder, the second-law outside temperatures
};

// The preferences file of an executable: its name with ".ini" in the
// executable's folder; when that folder cannot be written, or when the program
// is installed (InstalledExecutable), the same name in the user's configuration
// folder, so that the limits are never silently lost and each user keeps his own.
QString PreferencesIniPath(const QString& executablePath);
// Whether executablePath is an installed program: its desktop entry stands in
// the share/applications folder beside its bin folder (as "cmake --install" and
// the package lay it out), and not a copy run from a build folder.
bool InstalledExecutable(const QString& executablePath);
// Whether a file can be created or replaced in folder.
bool FolderWritable(const QString& folder);

// The paths of the running program.
TAppPaths DefaultAppPaths();

}  // namespace kelvara::ui
