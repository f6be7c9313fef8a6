#pragma once

#include <string>
#include <string_view>

namespace pavechart {

// The plain decimal text of a number: at most 15 significant digits, no
// trailing zeros, no leading or trailing space, "-" when negative, "." as
// the decimal point ("1200", "0.5", "-12.25", "1E+16" style for huge values).
std::string plainDecimal(double value);

// A value in one of the chart formats: "##0" and "###0" (whole number, at
// least one digit), "###" (whole number, no digit at all for zero), "##0.0"
// (one decimal), "0.00" (two decimals). The value is rounded to the digits
// shown, halves away from zero. Any other pattern is a programming error.
std::string formatNumber(double value, std::string_view pattern);

}  // namespace pavechart
