#pragma once

#include <cmath>
#include <cstdint>

#include "numeric/failure.h"

// Checked arithmetic for the charts. Every operation that can fail throws a
// RunTimeFailure at the operation itself, so a NaN or an infinity never
// travels on. An operand that is already infinite or NaN can only come from an
// unchecked product or sum that overflowed, so it is reported as an overflow.
// Underflow to zero is not a failure. `where` names the step for the detail.
namespace pavechart {

// x itself, or an overflow failure when x is not finite. Call it on every
// product or sum that can leave the double range before the value is used.
inline double checkFinite(double x, const char* where) {
    if (!std::isfinite(x)) fail(FailureKind::Overflow, where);
    return x;
}

// a / b. Division by zero fails, also 0 / 0.
inline double checkedDiv(double a, double b, const char* where) {
    if (!std::isfinite(a) || !std::isfinite(b)) fail(FailureKind::Overflow, where);
    if (b == 0.0) fail(FailureKind::DivisionByZero, where);
    return checkFinite(a / b, where);
}

// Square root; a negative argument fails.
inline double checkedSqrt(double x, const char* where) {
    if (!std::isfinite(x)) fail(FailureKind::Overflow, where);
    if (x < 0.0) fail(FailureKind::InvalidArgument, where);
    return std::sqrt(x);
}

// Natural logarithm; zero or a negative argument fails.
inline double checkedLn(double x, const char* where) {
    if (!std::isfinite(x)) fail(FailureKind::Overflow, where);
    if (x <= 0.0) fail(FailureKind::InvalidArgument, where);
    return std::log(x);
}

// Logarithm to base 10, formed as ln(x) / ln(10) as the charts always have.
inline double checkedLog10(double x, const char* where) {
    return checkedLn(x, where) / std::log(10.0);
}

// base ^ exponent. A negative base with a fractional exponent has no real
// result; zero to a negative power divides by zero; a too large result overflows.
inline double checkedPow(double base, double exponent, const char* where) {
    if (!std::isfinite(base) || !std::isfinite(exponent)) fail(FailureKind::Overflow, where);
    if (base < 0.0 && exponent != std::trunc(exponent)) fail(FailureKind::InvalidArgument, where);
    if (base == 0.0 && exponent < 0.0) fail(FailureKind::DivisionByZero, where);
    return checkFinite(std::pow(base, exponent), where);
}

// Rounds to the nearest integer with halves to the even integer (2.5 -> 2,
// 3.5 -> 4); a result outside the signed 16-bit range is an overflow.
std::int16_t roundToInt16(double x, const char* where);

// The same into the signed 32-bit range.
std::int32_t roundToInt32(double x, const char* where);

// An integer result of 16-bit integer arithmetic; outside the range it overflows.
std::int16_t checkInt16(std::int64_t value, const char* where);

}  // namespace pavechart
