#include "charts/numberformat.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "numeric/checked.h"
#include "numeric/failure.h"

namespace pavechart {

namespace {

// A double carries about 15 to 17 significant decimal digits; 15 are always
// exact in both directions, so both conversions work from 15.
constexpr int kSignificantDigits = 15;

// The 15 significant digits of a positive finite value and the power of ten
// of the first one: value ~ 0.d1d2...d15 * 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double positive) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, positive,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    if (result.ec != std::errc()) fail(FailureKind::Overflow, "number text");
    const std::string text(buffer, result.ptr);
    // "d.dddddddddddddde+xx"
    Digits d;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits.push_back(text[i]);
    }
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude of `positive` rounded to `decimals` places, halves away from
// zero, as the integer count of 10^-decimals in decimal digits (no leading
// zeros; "0" when it rounds to nothing). The half is judged on the value's 15
// significant digits, so 2.675 counts as the half it was written as.
std::string roundedUnits(double positive, int decimals) {
    if (positive == 0) return "0";
    const Digits d = significantDigits(positive);
    const long kept = static_cast<long>(d.exponent) + 1 + decimals;
    if (kept < 0) return "0";
    std::string units;
    if (kept >= static_cast<long>(d.digits.size())) {
        units = d.digits + std::string(static_cast<std::size_t>(kept) - d.digits.size(), '0');
    } else {
        const std::size_t k = static_cast<std::size_t>(kept);
        units = d.digits.substr(0, k);
        if (units.empty()) units = "0";
        if (d.digits[k] >= '5') incrementDigits(units);
    }
    const std::size_t first = units.find_first_not_of('0');
    return first == std::string::npos ? "0" : units.substr(first);
}

std::string fixedText(double value, int decimals, bool emptyForZero) {
    checkFinite(value, "number format");
    const bool negative = value < 0;
    std::string units = roundedUnits(negative ? -value : value, decimals);
    // Nothing left after rounding: no sign, and "###" shows no digit at all.
    const bool zero = units == "0";
    if (zero && emptyForZero) return "";
    const std::size_t width = static_cast<std::size_t>(decimals) + 1;
    if (units.size() < width) units.insert(0, width - units.size(), '0');
    std::string text = units;
    if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
    if (negative && !zero) text.insert(0, "-");
    return text;
}

}  // namespace

std::string plainDecimal(double value) {
    checkFinite(value, "number text");
    // Zero has no sign, also when it is -0.
    if (value == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, kSignificantDigits);
    if (result.ec != std::errc()) fail(FailureKind::Overflow, "number text");
    std::string text(buffer, result.ptr);
    // to_chars writes "1e+20" and "1e-05" (exponents of at least two digits)
    // when the exponent is 15 or more or below -4; the charts show "1E+20".
    const std::size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

std::string formatNumber(double value, std::string_view pattern) {
    if (pattern == "##0" || pattern == "###0") return fixedText(value, 0, false);
    if (pattern == "###") return fixedText(value, 0, true);
    if (pattern == "##0.0") return fixedText(value, 1, false);
    if (pattern == "0.00") return fixedText(value, 2, false);
    fail(FailureKind::InvalidArgument, "number format pattern");
}

}  // namespace pavechart
