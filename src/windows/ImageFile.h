// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file a chart is exported to: its format follows the extension the user
// typed, whatever filter the save dialog showed, so that "diagramme.jpg" is a
// JPEG named so and never "diagramme.jpg.png". A picture of pixels (PNG, JPG)
// is made at the size and resolution the user chose; a drawing (PDF, SVG) at
// the size the chart has on screen, being of any size once printed.

#include <string>
#include <string_view>

namespace kelvara {

enum class ImageFormat { Png, Jpg, Pdf, Svg };

struct TImageTarget {
    bool ok = false;
    ImageFormat format = ImageFormat::Png;
    std::string path;     // the file to write (the name typed, an extension added when it had none)
    std::string message;  // why nothing is written, when !ok
};

// The extensions offered, the first the default: "png", "jpg", "pdf", "svg".
inline constexpr std::string_view kImageSuffixes[] = {"png", "jpg", "pdf", "svg"};

// The target of a name typed in the save dialog. A known extension (any case,
// "jpeg" as "jpg") decides the format; a name without one takes the extension
// of the filter chosen (filterSuffix, "png" when it is none of the known
// ones); an unknown extension writes nothing and says why.
TImageTarget ImageTarget(const std::string& path, std::string_view filterSuffix);

// The file of an export written in one format only (the report in PDF, a
// table in CSV), named by suffix ("pdf"): a name without an extension takes
// it; a name with it (any case) is kept; a name with another extension
// writes nothing and says why, rather than a PDF named "rapport.csv".
struct TExportTarget {
    bool ok = false;
    std::string path;     // the file to write
    std::string message;  // why nothing is written, when !ok
};
TExportTarget ExportTarget(const std::string& path, std::string_view suffix);

// Whether a format is a picture of pixels, whose size the user chooses.
bool IsRaster(ImageFormat format);

// The size of a picture of pixels: its width and height and the resolution it
// is meant to be printed at. The chart is laid out on a page of
// width·96/dpi by height·96/dpi screen pixels and drawn dpi/96 times finer, so
// that on paper at dpi its texts and lines keep the size they have on a
// 96 dpi screen: 1600 × 1000 at 150 dpi is a chart laid out as on a screen
// of 1024 × 640 pixels, 27.1 × 16.9 cm once printed.
struct TImageSize {
    int width = 1600;   // pixels
    int height = 1000;  // pixels
    int dpi = 150;      // dots per inch
    bool operator==(const TImageSize&) const = default;
};
inline constexpr int kImageSideMin = 100, kImageSideMax = 10000;  // pixels
inline constexpr int kImageDpiMin = 72, kImageDpiMax = 1200;      // dots per inch
// The screen pixels a chart needs on each side to lay out its axes, titles,
// legend and labels without cutting them.
inline constexpr int kImageLayoutMin = 300;
// The screen's resolution the windows are drawn at.
inline constexpr double kScreenDpi = 96;

// Why size cannot be made, in words ("" when it can): a side or the
// resolution out of its range, or a side that leaves the chart fewer than
// kImageLayoutMin screen pixels at that resolution.
std::string ImageSizeProblem(const TImageSize& size);
// The screen pixels the chart is laid out on (rounded), and how much finer it
// is drawn on each axis so that the picture is exactly width × height.
int LayoutWidth(const TImageSize& size);
int LayoutHeight(const TImageSize& size);
double ScaleX(const TImageSize& size);
double ScaleY(const TImageSize& size);
// The size once printed at its resolution: "27.1 × 16.9 cm".
std::string PrintedSize(const TImageSize& size);
// A size kept as texts (the settings file): each text a whole number; the
// default size when one does not read or the size cannot be made.
TImageSize ImageSizeFromTexts(std::string_view width, std::string_view height, std::string_view dpi);

}  // namespace kelvara
