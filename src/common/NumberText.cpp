// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kelvara {

namespace {
std::string_view Trim(std::string_view t) {
    // Only space, tab, LF and CR count as blanks; any other whitespace stays and makes the text
    // fail to parse.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}
}  // namespace

bool TryStrToFloat(std::string_view text, double& value) {
    std::string_view t = Trim(text);
    // from_chars refuses a leading '+', so one is removed; "++3" and "+" alone still fail.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);  // "+3" reads as 3
    if (t.empty()) return false;
    // A French user types a decimal comma: one comma, and no point, reads as
    // the point. "1,5.2" and "1,,5" stay errors.
    std::array<char, 64> swapped{};
    // The text is copied because a string_view cannot be written to: "1,5" becomes "1.5". A text
    // with a comma that is longer than the buffer is refused.
    if (const std::size_t comma = t.find(','); comma != std::string_view::npos) {
        if (t.find(',', comma + 1) != std::string_view::npos || t.find('.') != std::string_view::npos ||
            t.size() > swapped.size())
            return false;
        std::copy(t.begin(), t.end(), swapped.begin());
        swapped[comma] = '.';
        t = std::string_view(swapped.data(), t.size());
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // The general format takes fixed and exponent forms; overflow sets ec, and "inf" or "nan"
    // parse but fail isfinite. value is untouched on every failure.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double StrToFloat(std::string_view text) {
    double v = 0;
    if (!TryStrToFloat(text, v)) throw ConversionError("'" + std::string(text) + "' is an invalid float");
    return v;
}

int StrToInt(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // No comma is accepted here: "1.0", empty text or a value outside int all throw.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw ConversionError("'" + std::string(text) + "' is an invalid integer");
    return v;
}

std::string FloatToStrF(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    // When the buffer is too small for the fixed text, to_chars fails and "NaN" is returned.
    if (ec != std::errc()) return "NaN";
    std::string s(buf, end);
    // "-0.0" reads badly in a result field.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string FloatToStrFit(double value, int decimals, std::size_t width) {
    std::string s = FloatToStrF(value, decimals);
    if (s.size() <= width || !std::isfinite(value)) return s;
    char buf[64];
    // Decimals fall from 6 until the text fits: 1234567890123 with 2 decimals in width 10 gives
    // "1.2346e+12". If none fits, the 0-decimal form is kept even though it is still too wide.
    for (int p = 6; p >= 0; --p) {
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, p);
        if (ec != std::errc()) break;
        s.assign(buf, end);
        if (s.size() <= width) break;
    }
    return s;
}

std::string FloatToStrShortest(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}

double WithoutNoise(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    char buf[32];
    // Printing 12 significant digits and reading them back rounds 106.91999999999999 to 106.92;
    // zero and non-finite values are returned unchanged, and so is the value if printing fails.
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 12);
    double out = value;
    if (written.ec == std::errc()) std::from_chars(buf, written.ptr, out);
    return out;
}

std::string CsvCell(const std::string& text) {
    // Only a comma, quote, CR or LF forces quotes; a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string q = "\"";
    for (char ch : text) {
        if (ch == '"') q.push_back('"');
        q.push_back(ch);
    }
    q.push_back('"');
    return q;
}

std::string CsvNumber(double v) { return std::isfinite(v) ? FloatToStrShortest(v) : std::string(); }

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace kelvara
