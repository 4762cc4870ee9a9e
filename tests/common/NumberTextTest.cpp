// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed by a user: a point or a French decimal comma, nothing else.

#include <gtest/gtest.h>

#include <string>

#include "common/NumberText.h"

namespace kelvara {
namespace {

TEST(NumberText, ReadsAPointOrOneDecimalComma) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},     {"1,5", true, 1.5},      {" -0,25 ", true, -0.25}, {"+3", true, 3},
        {"1,5e3", true, 1500},  {",5", true, 0.5},       {"89,1", true, 89.1},     {"1,5.2", false, 0},
        {"1.5,2", false, 0},    {"1,,5", false, 0},      {"1,2,3", false, 0},      {",", false, 0},
        {"abc", false, 0},      {"", false, 0},          {"nan", false, 0},        {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -1;
        EXPECT_EQ(TryStrToFloat(c.text, v), c.number);
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value);
            EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value);
        } else {
            EXPECT_DOUBLE_EQ(v, -1);  // untouched
            EXPECT_THROW(StrToFloat(c.text), ConversionError);
        }
    }
    // Longer than any number a field holds: no buffer to overrun.
    double v = 0;
    EXPECT_FALSE(TryStrToFloat(std::string(200, '1') + ",5", v));
}

}  // namespace
}  // namespace kelvara
