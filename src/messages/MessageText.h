// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message as the user reads it. Models show their messages as written (the
// sinks, the kinds of message and the command line's default output all read
// those texts); the window and the command line's --lang turn each one into
// the language in use where it is shown. A message with values is matched
// against its pattern, the pattern is translated and the values put back.

#include <string>
#include <string_view>

namespace kelvara {

// text in the language in use (common/Translate.h); text itself when it is
// no known message or the language is the source's.
std::string MessageText(std::string_view text);

}  // namespace kelvara
