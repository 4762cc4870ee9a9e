// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartArguments.h"

#include <gtest/gtest.h>

#include "common/Version.h"

namespace kelvara::app {
namespace {

using Action = TStartArguments::Action;

TEST(StartArguments, ReadAsTheDesktopProgramTakesThem) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string project;
        std::string error;  // a part of the error line
    };
    const std::vector<Case> cases = {
        {{}, Action::Run, "", ""},
        {{"projet.kvx"}, Action::Run, "projet.kvx", ""},
        {{"/tmp/mon projet.kvx"}, Action::Run, "/tmp/mon projet.kvx", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"projet.kvx", "--version"}, Action::Version, "", ""},
        // Qt's own options are still there when --version is read, before Qt.
        {{"-platform", "offscreen", "--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        // "--" ends the options: a file may be named like one.
        {{"--", "--version"}, Action::Run, "--version", ""},
        {{"--", "-x.kvx"}, Action::Run, "-x.kvx", ""},
        // A lone "-" is a name, not an option (and the open says it is not there).
        {{"-"}, Action::Run, "-", ""},
        {{"--verbose"}, Action::Error, "", "unknown option '--verbose'"},
        {{"a.kvx", "-q", "-z"}, Action::Error, "", "unknown option '-q'"},
        {{"a.kvx", "b.kvx"}, Action::Error, "", "one project file at most, 2 given"},
        {{""}, Action::Error, "", "empty"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += "[" + a + "] ";
        SCOPED_TRACE(joined);
        const TStartArguments read = ReadStartArguments(c.args);
        EXPECT_EQ(read.action, c.action);
        EXPECT_EQ(read.project, c.project);
        if (c.error.empty())
            EXPECT_EQ(read.error, "");
        else
            EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

TEST(StartArguments, VersionAndUsageTexts) {
    const std::string notice = VersionNotice("kelvara");
    EXPECT_EQ(notice.rfind(std::string("kelvara ") + VersionNumber() + "\n", 0), 0u);
    EXPECT_NE(notice.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_STREQ(LicenceId(), "GPL-3.0-or-later");
    EXPECT_STREQ(ApplicationId(), "org.kelvara.Kelvara");
    const std::string usage = StartUsage();
    EXPECT_EQ(usage.rfind("Usage: kelvara [OPTION] [FILE.kvx]\n", 0), 0u);
    EXPECT_NE(usage.find("--version"), std::string::npos);
}

}  // namespace
}  // namespace kelvara::app
