// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the user reads and types them: a point as decimal separator whatever
// the locale (a comma read as one), a fixed number of decimals per field, strict
// parsing.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvara {

// Raised when a text is not a number; the message quotes the text the way the
// window reports it ("'abc' is an invalid float").
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Trims blanks, then reads the whole text as a finite number with a point as
// decimal separator, or a single comma in its place ("1,5" is 1.5; a text with
// both, or two commas, is no number). Throws ConversionError otherwise (nan and
// inf included).
double StrToFloat(std::string_view text);
// Same, without throwing: false when the text is not a finite number.
bool TryStrToFloat(std::string_view text, double& value);
// Whole text as a decimal integer. Throws ConversionError ("is an invalid integer").
int StrToInt(std::string_view text);

// Fixed-point text with the given decimals ("12.50"); "NaN", "Inf", "-Inf" for
// non-finite values.
std::string FloatToStrF(double value, int decimals);

// The same text when it fits in width characters; otherwise the number in
// exponent form with as many decimals as fit ("1.235e+12"), never cut.
std::string FloatToStrFit(double value, int decimals, std::size_t width);

// Shortest text that reads back to the same double ("0.1", "1e-08").
std::string FloatToStrShortest(double value);

// A value computed from others, without the noise of binary arithmetic or of
// a unit conversion (106.91999999999999 is 106.92, 482.00000000000006 °F is
// 482): the nearest number of 12 significant digits, far finer than any
// field's decimals.
double WithoutNoise(double value);

// The text without its trailing blanks.
std::string TrimRight(std::string text);

// One CSV cell: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const std::string& text);
// A number in a CSV cell: shortest round-trip text, empty when not finite.
std::string CsvNumber(double v);

}  // namespace kelvara
