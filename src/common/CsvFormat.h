// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of CSV file the windows export. The program writes its tables
// with a comma between cells and a point in numbers (the command line's only
// kind); a French spreadsheet reads a comma as the decimal separator and
// expects a semicolon between cells.

#include <array>
#include <string>
#include <string_view>

namespace kelvara {

enum class TCsvFormat {
    Standard,  // "," between cells, "." in numbers
    French,    // ";" between cells, "," in numbers, UTF-8 marked
};

// The table csv (cells separated by commas, a cell holding a comma, a quote
// or a line break quoted, numbers with a point, as CsvCell writes them) in
// format. French: a semicolon between cells; in every cell that is a number
// and nothing else ("-12.5", "0.4000", "1.5e-05") the point becomes a comma;
// a text ("H20-LiBr, Simple Effet", "T (°C)", "12'") stays as it is, quoted
// when it holds a semicolon, a quote or a line break; the file starts with
// the UTF-8 byte order mark, by which a spreadsheet knows the accents.
// Standard: csv unchanged.
std::string CsvIn(std::string_view csv, TCsvFormat format);

// The kinds offered in an export's save dialog, the one proposed first: the
// French kind in the French interface, the standard kind in any other.
std::array<TCsvFormat, 2> CsvFormatsOffered(bool frenchInterface);

}  // namespace kelvara
