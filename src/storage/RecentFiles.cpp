// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RecentFiles.h"

#include <algorithm>

namespace kelvara {

TRecentFiles::TRecentFiles(const std::vector<std::string>& stored) {
    // Walking the stored list oldest first and putting each name at the front rebuilds its order:
    // {a, b, a} gives {a, b}, keeping the newest copy, and Add's cut to kMax drops the oldest.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it)
        if (!it->empty()) Add(*it);
}

void TRecentFiles::Add(const std::string& file) {
    Remove(file);
    files_.insert(files_.begin(), file);
    if (files_.size() > kMax) files_.resize(kMax);
}

void TRecentFiles::Remove(const std::string& file) { std::erase(files_, file); }

}  // namespace kelvara
