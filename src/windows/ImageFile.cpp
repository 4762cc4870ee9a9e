// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ImageFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"

namespace kelvara {

namespace {

// Lowers each byte through unsigned char, because std::tolower is undefined for negative char
// values such as the bytes of "é". The extension tests below use it so that "PNG", "Png" and "png"
// all match.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Writes format only when the suffix is known and leaves it untouched on false. Both "jpg" and
// "jpeg" give Jpg.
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
    // Examples: "out/plot.png" gives 9, the start of "png". In "a.b/plot" the only dot lies before
    // the name, in "out/.hidden" it starts the name, and in "plot." nothing follows it, so each of
    // these gives npos.
    const std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && dot > nameStart && dot + 1 < path.size() ? dot + 1 : std::string::npos;
}

}  // namespace

TImageTarget ImageTarget(const std::string& path, std::string_view filterSuffix) {
    TImageTarget t;
    const std::size_t start = SuffixStart(path);
    if (start == std::string::npos) {
        std::string suffix(filterSuffix);
        // An unknown filter falls back to the first offered extension, "png", so a name without an
        // extension always gets a file.
        if (!FormatOf(suffix, t.format)) suffix = kImageSuffixes[0], t.format = ImageFormat::Png;
        // A name ending with a dot takes the extension after that dot.
        t.path = path + (path.ends_with('.') ? "" : ".") + Lower(suffix);
        t.ok = true;
        return t;
    }
    const std::string_view suffix = std::string_view(path).substr(start);
    // An unknown typed extension leaves ok false and path empty; only message is filled.
    if (!FormatOf(suffix, t.format)) {
        t.message = "Format d'image inconnu : « ." + std::string(suffix) +
                    " ». L'image s'enregistre en PNG, JPG, PDF ou SVG, selon l'extension du nom (.png, .jpg, "
                    ".pdf, .svg).";
        return t;
    }
    // The name is kept exactly as typed, the case of its extension included.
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
    // The comparison ignores case: "Rapport.PDF" is kept for suffix "pdf", while "rapport.csv" is
    // refused.
    if (Lower(typed) != Lower(suffix)) {
        const std::size_t slash = path.find_last_of('/');
        std::string format = Lower(suffix);
        std::transform(format.begin(), format.end(), format.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        // The message quotes only the file's name after its last slash, and gives the expected
        // format in capitals ("PDF").
        t.message = "Rien n'a été écrit : « " + path.substr(slash == std::string::npos ? 0 : slash + 1) +
                    " » porte l'extension « ." + typed + " », or ce fichier est au format " + format +
                    ". Donner un nom en ." + std::string(suffix) + " ou sans extension.";
        return t;
    }
    t.path = path;
    t.ok = true;
    return t;
}

bool IsRaster(ImageFormat format) { return format == ImageFormat::Png || format == ImageFormat::Jpg; }

int LayoutWidth(const TImageSize& size) {
    // Example: a width of 1600 at 150 dpi gives 1600 × 96 / 150 = 1024 screen pixels.
    return static_cast<int>(std::lround(size.width * kScreenDpi / size.dpi));
}
int LayoutHeight(const TImageSize& size) {
    return static_cast<int>(std::lround(size.height * kScreenDpi / size.dpi));
}
// How much finer the chart is drawn on each axis: 1600 / 1024 = 1.5625 at 150 dpi. The layout is
// rounded, so ScaleX and ScaleY can differ slightly from dpi / 96 and from each other.
double ScaleX(const TImageSize& size) { return static_cast<double>(size.width) / LayoutWidth(size); }
double ScaleY(const TImageSize& size) { return static_cast<double>(size.height) / LayoutHeight(size); }

std::string ImageSizeProblem(const TImageSize& size) {
    const auto text = [](int v) { return std::to_string(v); };
    // The checks run in order (sides, then resolution, then layout room), and only the first
    // failure is reported. The resolution is checked before the layout divides by it.
    if (size.width < kImageSideMin || size.width > kImageSideMax || size.height < kImageSideMin ||
        size.height > kImageSideMax)
        return Arg(translate("ImageFile", "La largeur et la hauteur vont de %1 à %2 pixels."),
                   {text(kImageSideMin), text(kImageSideMax)});
    if (size.dpi < kImageDpiMin || size.dpi > kImageDpiMax)
        return Arg(translate("ImageFile", "La résolution va de %1 à %2 ppp."),
                   {text(kImageDpiMin), text(kImageDpiMax)});
    // The smallest side the chart may be laid out on, in pixels of the picture.
    const int least = static_cast<int>(std::ceil((kImageLayoutMin - 0.5) * size.dpi / kScreenDpi));
    // least is the smallest side whose rounded layout reaches kImageLayoutMin. At 150 dpi it is
    // ceil(299.5 × 150 / 96) = 468, since 468 lays out as 299.52, which rounds to 300, while 467
    // gives 298.88, which rounds to 299.
    if (LayoutWidth(size) < kImageLayoutMin || LayoutHeight(size) < kImageLayoutMin)
        return Arg(translate("ImageFile",
                             "À %1 ppp, le graphique demande au moins %2 × %2 pixels : ses textes seraient "
                             "sinon coupés. Agrandir l'image ou baisser la résolution."),
                   {text(size.dpi), text(least)});
    return {};
}

std::string PrintedSize(const TImageSize& size) {
    constexpr double kCmPerInch = 2.54;
    // Example: 1600 × 2.54 / 150 = 27.09, written "27.1".
    return FloatToStrF(size.width * kCmPerInch / size.dpi, 1) + " × " +
           FloatToStrF(size.height * kCmPerInch / size.dpi, 1) + " cm";
}

TImageSize ImageSizeFromTexts(std::string_view width, std::string_view height, std::string_view dpi) {
    TImageSize size;
    try {
        // Any text that StrToInt cannot read, or a size that ImageSizeProblem refuses, gives the
        // default 1600 × 1000 at 150 dpi rather than a partial size.
        size = {StrToInt(width), StrToInt(height), StrToInt(dpi)};
    } catch (const ConversionError&) {
        return {};
    }
    return ImageSizeProblem(size).empty() ? size : TImageSize{};
}

}  // namespace kelvara
