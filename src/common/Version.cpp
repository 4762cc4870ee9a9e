// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Version.h"

#include "KelvaraVersion.h"  // generated from the top CMakeLists.txt

namespace kelvara {

const char* VersionNumber() { return KELVARA_VERSION; }
const char* ApplicationId() { return KELVARA_APP_ID; }
const char* LicenceId() { return "GPL-3.0-or-later"; }

std::string VersionNotice(const std::string& program) {
    std::string text = program;
    text += ' ';
    text += VersionNumber();
    // KELVARA_COPYRIGHT_YEARS must expand to a string literal, because it is joined to the
    // literals around it at compile time rather than appended at run time.
    text += "\nCopyright (C) " KELVARA_COPYRIGHT_YEARS " The Kelvara developers\nLicense ";
    text += LicenceId();
    // The licence line takes its name from LicenceId, so the notice and the identifier cannot
    // disagree; every disclaimer line ends with a newline, as the header promises.
    text += ": GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

}  // namespace kelvara
