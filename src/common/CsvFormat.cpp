// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CsvFormat.h"

#include <charconv>
#include <cmath>

namespace kelvara {

namespace {

// A cell written as a number with a decimal point, and nothing else: the
// whole text reads as one finite double.
bool DecimalNumber(std::string_view cell) {
    // A cell without a point, such as the integer "12", stays text. from_chars must consume the
    // whole cell, so "1.5 kg" or a leading '+' fail, and no text without a point is converted.
    if (cell.empty() || cell.find('.') == std::string_view::npos) return false;
    double v = 0;
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, v);
    return ec == std::errc() && ptr == end && std::isfinite(v);
}

// A number has each point turned into a comma and is never quoted ("-12.5" becomes "-12,5"). A
// text is quoted only for a semicolon, quote, CR or LF, with inner quotes doubled; a comma it
// holds needs no quotes once ';' separates cells.
void PutCell(std::string& out, std::string cell) {
    if (DecimalNumber(cell)) {
        for (char& ch : cell)
            if (ch == '.') ch = ',';
        out += cell;
        return;
    }
    if (cell.find_first_of(";\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char ch : cell) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
}

}  // namespace

std::string CsvIn(std::string_view csv, TCsvFormat format) {
    if (format == TCsvFormat::Standard) return std::string(csv);
    // The byte order mark adds three bytes, hence the reserve of csv.size() + 3.
    std::string out = "\xEF\xBB\xBF";
    out.reserve(csv.size() + 3);
    std::string cell;
    bool quoted = false;    // inside a quoted cell
    bool lineOpen = false;  // a cell of the line has begun
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char ch = csv[i];
        if (quoted) {
            // Inside quotes a doubled quote gives one quote and skips its twin, a single quote
            // ends the quoting, and anything else, commas and line breaks included, belongs to the
            // cell.
            if (ch != '"')
                cell += ch;
            else if (i + 1 < csv.size() && csv[i + 1] == '"')
                cell += '"', ++i;
            else
                quoted = false;
            continue;
        }
        switch (ch) {
            // A quote opens quoting wherever it stands in the cell, not only at its start.
            case '"':
                quoted = true;
                lineOpen = true;
                break;
            case ',':
                PutCell(out, std::move(cell));
                cell.clear();
                out += ';';
                // Setting lineOpen makes a line that ends with a comma still write its last, empty
                // cell.
                lineOpen = true;
                break;
            case '\r':
                // A line ended by CR LF keeps its CR after the last cell.
                if (i + 1 < csv.size() && csv[i + 1] == '\n') break;
                cell += ch;
                lineOpen = true;
                break;
            case '\n':
                PutCell(out, std::move(cell));
                cell.clear();
                if (i > 0 && csv[i - 1] == '\r') out += '\r';
                out += '\n';
                lineOpen = false;
                break;
            default:
                cell += ch;
                lineOpen = true;
        }
    }
    // A text with no final line break still writes its last cell ("a,b" gives the mark then
    // "a;b"); empty input, or input ending in a line break, adds no empty cell.
    if (lineOpen) PutCell(out, std::move(cell));
    return out;
}

std::array<TCsvFormat, 2> CsvFormatsOffered(bool frenchInterface) {
    // The first element is the kind proposed first.
    if (frenchInterface) return {TCsvFormat::French, TCsvFormat::Standard};
    return {TCsvFormat::Standard, TCsvFormat::French};
}

}  // namespace kelvara
