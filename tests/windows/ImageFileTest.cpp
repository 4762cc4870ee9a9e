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

}  // namespace
}  // namespace kelvara
