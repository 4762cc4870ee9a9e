// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version and licence, as both programs and the About window say
// them. The number itself is set once, in the top CMakeLists.txt (project()).

#include <string>

namespace kelvara {

// "2.0"
const char* VersionNumber();
// The identifier of the installed desktop entry, metainfo and icon ("org.kelvara.Kelvara").
const char* ApplicationId();
// The licence's SPDX identifier: "GPL-3.0-or-later".
const char* LicenceId();

// What "PROGRAM --version" prints: the program and its version, the copyright,
// the licence and the warranty disclaimer, one per line, ending with a newline.
std::string VersionNotice(const std::string& program);

}  // namespace kelvara
