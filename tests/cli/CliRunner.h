// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built kelvara-cli as a user would and collects what it printed.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kelvara::test {

struct CliResult {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
    nlohmann::json Json() const { return nlohmann::json::parse(out); }
};

inline std::string ShellQuote(const std::string& s) {
    std::string q(1, '\'');
    for (char c : s) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

// Runs KELVARA_CLI with args; stderr goes to a temporary file.
inline CliResult RunCli(const std::vector<std::string>& args) {
    char errPath[] = "/tmp/kelvara-cli-err-XXXXXX";
    const int fd = mkstemp(errPath);
    if (fd >= 0) close(fd);
    std::string cmd = ShellQuote(KELVARA_CLI);
    for (const auto& a : args) {
        cmd.push_back(' ');
        cmd.append(ShellQuote(a));
    }
    cmd.append(" 2>");
    cmd.append(ShellQuote(errPath));
    CliResult r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
        const int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    if (FILE* e = fopen(errPath, "r")) {
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), e)) > 0) r.err.append(buf.data(), n);
        fclose(e);
    }
    std::remove(errPath);
    return r;
}

// The text's lines, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A usage error: status 2, nothing on standard output, one line on standard
// error starting with "kelvara-cli: ".
inline void ExpectUsageError(const CliResult& r) {
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err.rfind("kelvara-cli: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace kelvara::test
