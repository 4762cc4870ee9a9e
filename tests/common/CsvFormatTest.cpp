// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV kinds of the windows' exports: the program's own, and the one a
// French spreadsheet reads (semicolons, decimal commas).

#include <gtest/gtest.h>

#include <string>

#include "common/CsvFormat.h"

namespace kelvara {
namespace {

// The byte order mark that the French kind puts before its text; the standard kind never writes
// it.
const std::string kBom = "\xEF\xBB\xBF";

TEST(CsvFormat, FrenchSpreadsheetKindCellByCell) {
    struct Case {
        const char* csv;     // as the models write it
        const char* french;  // after the byte order mark
        const char* why;
    };
    // Each case holds the French text without the mark, which the loop adds, so the rows stay
    // readable. Only the cells that are a whole number token change their decimal point. Quotes
    // are re-decided for the semicolon separator.
    const Case cases[] = {
        {"Point,T (°C),p (kPa),w (-)\n1,40.0,0.8710,0.4000\n",
         "Point;T (°C);p (kPa);w (-)\n1;40,0;0,8710;0,4000\n",
         "the points table: numbers take a decimal comma, texts stay"},
        {"TDes,valide,COP\n80,true,0.7621\n-12.5,false,\n", "TDes;valide;COP\n80;true;0,7621\n-12,5;false;\n",
         "whole numbers, words and an empty cell stay as they are"},
        {"a,1.5e-05,1e+20,.5,1.2.3,12',NaN\n", "a;1,5e-05;1e+20;,5;1.2.3;12';NaN\n",
         "only a cell that is a number and nothing else changes"},
        {"\"H20-LiBr, Simple Effet\",\"say \"\"hi\"\"\",x;y\n",
         "H20-LiBr, Simple Effet;\"say \"\"hi\"\"\";\"x;y\"\n",
         "a comma no longer needs quotes; a quote or a semicolon does"},
        {"\"two\nlines\",2.5\r\n3.5,4\r\n", "\"two\nlines\";2,5\r\n3,5;4\r\n",
         "a line break inside a cell stays quoted, CR LF line ends stay"},
        {"1.5,2.5", "1,5;2,5", "a last line without its line feed"},
        {"", "", "nothing to write"},
        {"\"1.5\"\n", "1,5\n", "a quoted number is a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Even an empty input comes back as the mark alone: the mark is written whatever follows
        // it.
        EXPECT_EQ(CsvIn(c.csv, TCsvFormat::French), kBom + c.french);
        // The standard kind returns the models' text byte for byte, so one table checks both
        // kinds.
        EXPECT_EQ(CsvIn(c.csv, TCsvFormat::Standard), c.csv);
    }
}

TEST(CsvFormat, TheInterfacesLanguageProposesItsKindFirst) {
    // Exactly two kinds are offered. The flag only swaps their order, and index 0 is the one
    // proposed first.
    EXPECT_EQ(CsvFormatsOffered(true)[0], TCsvFormat::French);
    EXPECT_EQ(CsvFormatsOffered(true)[1], TCsvFormat::Standard);
    EXPECT_EQ(CsvFormatsOffered(false)[0], TCsvFormat::Standard);
    EXPECT_EQ(CsvFormatsOffered(false)[1], TCsvFormat::French);
}

}  // namespace
}  // namespace kelvara
