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

// Where the extension of a file's name starts (after its dot), or npos: a dot
// in a folder's name, one that starts a hidden file's name, or one that ends
// the name, starts none.
std::size_t SuffixStart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && dot > nameStart && dot + 1 < path.size() ? dot + 1 : std::string::npos;
}

}  // namespace

TImageTarget ImageTarget(const std::string& path, std::string_view filterSuffix) {
    TImageTarget t;
    const std::size_t start = SuffixStart(path);
    if (start == std::string::npos) {
        std::string suffix(filterSuffix);
        if (!FormatOf(suffix, t.format)) suffix = kImageSuffixes[0], t.format = ImageFormat::Png;
        // A name ending with a dot takes the extension after that dot.
        t.path = path + (path.ends_with('.') ? "" : ".") + Lower(suffix);
        t.ok = true;
        return t;
    }
    const std::string_view suffix = std::string_view(path).substr(start);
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

TExportTarget ExportTarget(const std::string& path, std::string_view suffix) {
    TExportTarget t;
    const std::size_t start = SuffixStart(path);
    if (start == std::string::npos) {
        t.path = path + (path.ends_with('.') ? "" : ".") + std::string(suffix);
        t.ok = true;
        return t;
    }
    const std::string typed = path.substr(start);
    if (Lower(typed) != Lower(suffix)) {
        const std::size_t slash = path.find_last_of('/');
        std::string format = Lower(suffix);
        std::transform(format.begin(), format.end(), format.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        t.message = "Rien n'a été écrit : « " + path.substr(slash == std::string::npos ? 0 : slash + 1) +
                    " » porte l'extension « ." + typed + " », or ce fichier est au format " + format +
                    ". Donner un nom en ." + std::string(suffix) + " ou sans extension.";
        return t;
    }
    t.path = path;
    t.ok = true;
    return t;
}

}  // namespace kelvara
