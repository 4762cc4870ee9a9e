// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ImageFile.h"

#include <algorithm>
#include <cctype>

namespace kelvara {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool FormatOf(std::string_view suffix, ImageFormat& format) {
    const std::string s = Lower(suffix);
    if (s == "png")
        format = ImageFormat::Png;
    else if (s == "jpg" || s == "jpeg")
        format = ImageFormat::Jpg;
    else if (s == "pdf")
        format = ImageFormat::Pdf;
    else if (s == "svg")
        format = ImageFormat::Svg;
    else
        return false;
    return true;
}

}  // namespace

TImageTarget ImageTarget(const std::string& path, std::string_view filterSuffix) {
    TImageTarget t;
    // The extension is that of the file's name: a dot in a folder's name, or
    // one that starts a hidden file's name, is none.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    const bool hasSuffix = dot != std::string::npos && dot > nameStart && dot + 1 < path.size();
    if (!hasSuffix) {
        std::string suffix(filterSuffix);
        if (!FormatOf(suffix, t.format)) suffix = kImageSuffixes[0], t.format = ImageFormat::Png;
        // A name ending with a dot takes the extension after that dot.
        t.path = path + (path.ends_with('.') ? "" : ".") + Lower(suffix);
        t.ok = true;
        return t;
    }
    const std::string_view suffix = std::string_view(path).substr(dot + 1);
    if (!FormatOf(suffix, t.format)) {
        t.message = "Format d'image inconnu : « ." + std::string(suffix) +
                    " ». L'image s'enregistre en PNG, JPG, PDF ou SVG, selon l'extension du nom (.png, .jpg, "
                    ".pdf, .svg).";
        return t;
    }
    t.path = path;
    t.ok = true;
    return t;
}

}  // namespace kelvara
