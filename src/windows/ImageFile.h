// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file a chart is exported to: its format follows the extension the user
// typed, whatever filter the save dialog showed, so that "diagramme.jpg" is a
// JPEG named so and never "diagramme.jpg.png".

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

}  // namespace kelvara
