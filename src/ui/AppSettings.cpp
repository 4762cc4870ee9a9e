// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "common/Version.h"

namespace kelvara::ui {

// A path that is not a directory gives false at once; otherwise the answer is whether a temporary
// file can actually be created there, and QTemporaryFile removes it when probe goes out of scope.
bool FolderWritable(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) return false;
    // Permission bits do not tell everything (read-only mounts, ACLs): try.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kelvara-XXXXXX")));
    return probe.open();
}

// For /usr/bin/kelvara it looks for /usr/share/applications/ followed by ApplicationId() and
// ".desktop"; only the file's existence is checked.
bool InstalledExecutable(const QString& executablePath) {
    const QDir bin = QFileInfo(executablePath).absoluteDir();
    const QString entry = QStringLiteral("../share/applications/") + QString::fromLatin1(ApplicationId()) +
                          QStringLiteral(".desktop");
    return QFileInfo::exists(bin.filePath(entry));
}

QString PreferencesIniPath(const QString& executablePath) {
    const QFileInfo exe(executablePath);
    // completeBaseName drops only the last suffix: "kelvara.exe" gives "kelvara.ini".
    const QString name = exe.completeBaseName() + QStringLiteral(".ini");
    const QString beside = exe.absoluteDir().filePath(name);
    const QFileInfo file(beside);
    // An installed program's folder is shared by every user, even when the one
    // running it (root) could write there.
    if (!InstalledExecutable(executablePath) && FolderWritable(exe.absolutePath()) &&
        (!file.exists() || file.isWritable()))
        return beside;
    // Fallback: the per-user configuration folder, created if missing so that the first write
    // there can succeed.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return QDir(config).filePath(name);
}

TAppPaths DefaultAppPaths() {
    TAppPaths paths;
    paths.preferencesIni = PreferencesIniPath(QCoreApplication::applicationFilePath());
    // The window settings always go to the configuration folder, whatever was chosen for the
    // preferences; that folder is created here only when PreferencesIniPath fell back to it.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    paths.userSettings = QDir(config).filePath(QStringLiteral("window.ini"));
    return paths;
}

}  // namespace kelvara::ui
