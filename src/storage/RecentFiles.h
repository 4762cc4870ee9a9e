// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Fichiers récents": the projects opened or saved last, newest first.

#include <cstddef>
#include <string>
#include <vector>

namespace kelvara {

class TRecentFiles {
public:
    static constexpr std::size_t kMax = 8;

    TRecentFiles() = default;
    // From a stored list (newest first): blanks and repeats dropped, at most kMax kept.
    explicit TRecentFiles(const std::vector<std::string>& stored);

    // A project opened or saved: first in the list, once.
    void Add(const std::string& file);
    // A project that could not be opened leaves the list.
    void Remove(const std::string& file);
    const std::vector<std::string>& Files() const { return files_; }

private:
    std::vector<std::string> files_;
};

}  // namespace kelvara
