// SPDX-License-Identifier: GPL-3.0-or-later
// The file a chart export writes: the format follows the extension typed.

#include <gtest/gtest.h>

#include "windows/ImageFile.h"

namespace kelvara {
namespace {

TEST(ImageFile, TheExtensionTypedDecidesTheFormat) {
    struct Case {
        const char* typed;
        const char* filter;
        bool ok;
        ImageFormat format;
        const char* path;
    };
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
        EXPECT_EQ(t.ok, *c.path != '\0');
        EXPECT_EQ(t.path, c.path);
        if (!t.ok) {
            const std::string name = std::string(c.typed).substr(3);
            EXPECT_EQ(t.message.rfind("Rien n'a été écrit : « " + name + " » porte l'extension « ." +
                                          name.substr(name.rfind('.') + 1) + " »",
                                      0),
                      0u)
                << t.message;
        }
    }
    EXPECT_EQ(
        ExportTarget("/d/rapport.csv", "pdf").message,
        "Rien n'a été écrit : « rapport.csv » porte l'extension « .csv », or ce fichier est au format PDF. "
        "Donner un nom en .pdf ou sans extension.");
}

}  // namespace
}  // namespace kelvara
