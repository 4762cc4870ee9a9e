// SPDX-License-Identifier: GPL-3.0-or-later
// The file a chart export writes: the format follows the extension typed; a
// picture of pixels has the size and resolution chosen.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "windows/ImageFile.h"

namespace kelvara {
namespace {

// A known extension wins over the filter in any letter case, so "diagramme.jpg" with the png
// filter stays ".jpg". With no extension (a bare trailing dot, or only a leading dot as in
// ".diagramme") the filter's extension is added once, and an empty filter gives png. A dot in a
// directory name such as "v1.2" is not an extension.
TEST(ImageFile, TheExtensionTypedDecidesTheFormat) {
    struct Case {
        const char* typed;
        const char* filter;
        bool ok;
        // Checked only when the target is accepted; for refused names the value listed here is not
        // compared.
        ImageFormat format;
        const char* path;
    };
    // Refused names expect an empty path, so nothing can be written under a name no writer knows.
    const Case cases[] = {
        {"/d/diagramme.jpg", "png", true, ImageFormat::Jpg, "/d/diagramme.jpg"},  // never .jpg.png
        {"/d/diagramme.JPEG", "pdf", true, ImageFormat::Jpg, "/d/diagramme.JPEG"},
        {"/d/diagramme.png", "svg", true, ImageFormat::Png, "/d/diagramme.png"},
        {"/d/diagramme.Pdf", "png", true, ImageFormat::Pdf, "/d/diagramme.Pdf"},
        {"/d/diagramme.svg", "jpg", true, ImageFormat::Svg, "/d/diagramme.svg"},
        // No extension: the filter's, once.
        {"/d/diagramme", "svg", true, ImageFormat::Svg, "/d/diagramme.svg"},
        {"/d/diagramme.", "jpg", true, ImageFormat::Jpg, "/d/diagramme.jpg"},
        {"/d/v1.2/diagramme", "pdf", true, ImageFormat::Pdf, "/d/v1.2/diagramme.pdf"},
        {"/d/.diagramme", "", true, ImageFormat::Png, "/d/.diagramme.png"},
        // An extension no writer knows: nothing written.
        {"/d/diagramme.bmp", "png", false, ImageFormat::Png, ""},
        {"/d/diagramme.png.txt", "png", false, ImageFormat::Png, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TImageTarget t = ImageTarget(c.typed, c.filter);
        EXPECT_EQ(t.ok, c.ok);
        EXPECT_EQ(t.path, c.path);
        if (c.ok) {
            EXPECT_EQ(t.format, c.format);
            EXPECT_EQ(t.message, "");
        } else {
            // The refusal must quote what follows the last dot of the typed name:
            // "/d/diagramme.png.txt" is refused as "« .txt »", not as png.
            EXPECT_NE(t.message.find("« ." +
                                     std::string(c.typed).substr(std::string(c.typed).rfind('.') + 1) + " »"),
                      std::string::npos)
                << t.message;
        }
    }
}

// An export written in one format: a name without an extension takes it; a
// name with another one writes nothing (never a PDF named "rapport.csv").
TEST(ImageFile, AnExportOfOneFormatRefusesAnotherExtension) {
    const struct {
        const char* typed;
        const char* suffix;
        const char* path;  // "" when refused
    } cases[] = {
        {"/d/rapport", "pdf", "/d/rapport.pdf"},
        {"/d/rapport.", "pdf", "/d/rapport.pdf"},
        {"/d/rapport.pdf", "pdf", "/d/rapport.pdf"},
        {"/d/rapport.PDF", "pdf", "/d/rapport.PDF"},
        {"/d/v1.2/points", "csv", "/d/v1.2/points.csv"},
        {"/d/rapport.csv", "pdf", ""},
        {"/d/points.pdf", "csv", ""},
        {"/d/points.csv.txt", "csv", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TExportTarget t = ExportTarget(c.typed, c.suffix);
        // Acceptance is read from the table: a case is expected to pass exactly when its expected
        // path is not empty.
        EXPECT_EQ(t.ok, *c.path != '\0');
        EXPECT_EQ(t.path, c.path);
        if (!t.ok) {
            // Every typed name starts with "/d/", so dropping three characters leaves the bare
            // file name, e.g. "rapport.csv", which is what the message quotes.
            const std::string name = std::string(c.typed).substr(3);
            EXPECT_EQ(t.message.rfind("Rien n'a été écrit : « " + name + " » porte l'extension « ." +
                                          name.substr(name.rfind('.') + 1) + " »",
                                      0),
                      0u)
                << t.message;
        }
    }
    // One message is pinned whole, to hold both the format the file is in and the two kinds of
    // name it would accept.
    EXPECT_EQ(
        ExportTarget("/d/rapport.csv", "pdf").message,
        "Rien n'a été écrit : « rapport.csv » porte l'extension « .csv », or ce fichier est au format PDF. "
        "Donner un nom en .pdf ou sans extension.");
}

TEST(ImageFile, OnlyPicturesOfPixelsTakeASize) {
    EXPECT_TRUE(IsRaster(ImageFormat::Png));
    EXPECT_TRUE(IsRaster(ImageFormat::Jpg));
    EXPECT_FALSE(IsRaster(ImageFormat::Pdf));
    EXPECT_FALSE(IsRaster(ImageFormat::Svg));
}

// The layout is the picture scaled by 96/dpi and rounded: 1001 × 777 at 300 dpi gives 320.32 ×
// 248.64, so 320 × 249. The printed size is pixels / dpi × 2.54 cm: 1600 / 150 × 2.54 = 27.09,
// shown as 27.1.
TEST(ImageFile, SizeLaidOutForItsResolution) {
    struct Case {
        TImageSize size;
        int layoutW, layoutH;  // screen pixels the chart is laid out on
        const char* printed;
        // Only the start of the message is compared, through rfind at position 0.
        const char* problem;  // the start of why it cannot be made, "" when it can
    };
    // At 300 dpi, 936 × 936 is accepted while 935 wide is refused, and the refusal asks for at
    // least 936 on each side.
    const Case cases[] = {
        {{1600, 1000, 150}, 1024, 640, "27.1 × 16.9 cm", ""},  // the default
        {{577, 369, 96}, 577, 369, "15.3 × 9.8 cm", ""},  // a window's size at the screen's resolution
        {{2400, 1500, 300}, 768, 480, "20.3 × 12.7 cm", ""},
        {{1001, 777, 300}, 320, 249, "8.5 × 6.6 cm",
         "À 300 ppp, le graphique demande au moins 936 × 936 pixels"},
        {{936, 936, 300}, 300, 300, "7.9 × 7.9 cm", ""},  // just enough
        {{935, 936, 300}, 299, 300, "7.9 × 7.9 cm", "À 300 ppp"},
        {{99, 500, 96}, 99, 500, "2.6 × 13.2 cm", "La largeur et la hauteur vont de 100 à 10000 pixels."},
        {{800, 10001, 96}, 800, 10001, "21.2 × 264.6 cm", "La largeur et la hauteur"},
        {{800, 600, 71}, 1082, 811, "28.6 × 21.5 cm", "La résolution va de 72 à 1200 ppp."},
        {{10000, 10000, 1200}, 800, 800, "21.2 × 21.2 cm", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height) + "@" +
                     std::to_string(c.size.dpi));
        EXPECT_EQ(LayoutWidth(c.size), c.layoutW);
        EXPECT_EQ(LayoutHeight(c.size), c.layoutH);
        EXPECT_EQ(PrintedSize(c.size), c.printed);
        const std::string problem = ImageSizeProblem(c.size);
        if (*c.problem == 0)
            EXPECT_EQ(problem, "");
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
        // The chart drawn that much finer fills the picture exactly.
        EXPECT_NEAR(LayoutWidth(c.size) * ScaleX(c.size), c.size.width, 1e-9);
        // The scale undoes the rounding of the layout: 320 screen pixels times 1001 / 320 fills
        // the 1001 pixels exactly, which 300 / 96 alone would not.
        EXPECT_NEAR(LayoutHeight(c.size) * ScaleY(c.size), c.size.height, 1e-9);
    }
}

// Spaces around a number are ignored. An empty text, a fraction, a non-number, a value outside the
// ranges, or a size the resolution check refuses (300 × 300 at 300 dpi) all give back the default.
TEST(ImageFile, StoredSizeReadBackOrTheDefault) {
    EXPECT_EQ(ImageSizeFromTexts("2400", "1500", "300"), (TImageSize{2400, 1500, 300}));
    EXPECT_EQ(ImageSizeFromTexts(" 800", "600 ", "96"), (TImageSize{800, 600, 96}));
    // A value-initialised TImageSize is the default: 1600 × 1000 at 150 dpi.
    const TImageSize fallback{};
    EXPECT_EQ(fallback, (TImageSize{1600, 1000, 150}));
    for (const auto& [w, h, dpi] : {std::tuple{"", "", ""}, {"800.5", "600", "96"}, {"800", "abc", "96"},
                                    {"50", "600", "96"}, {"800", "600", "5000"}, {"300", "300", "300"}})
        EXPECT_EQ(ImageSizeFromTexts(w, h, dpi), fallback) << w << " " << h << " " << dpi;
}

}  // namespace
}  // namespace kelvara
