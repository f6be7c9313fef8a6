/*
 * Rounds doubles to 16- or 32-bit integers, halves to even, and range-checks 64-bit integer
 * results into 16 bits, throwing an overflow RunTimeFailure instead of letting a value wrap or
 * become undefined. Both rounding functions share one template that rejects a non-finite input,
 * rounds, and only then compares with the target type's limits before the cast.
 */
#include "numeric/checked.h"

#include <limits>

namespace pavechart {
namespace {

// std::nearbyint rounds in the current rounding mode, which is never changed
// here: to nearest, halves to even.
template <typename Int>
Int roundHalfEven(double x, const char* where) {
    // A NaN would fail both limit comparisons below and reach the cast, so it is rejected here
    // first.
    if (!std::isfinite(x)) fail(FailureKind::Overflow, where);
    const double r = std::nearbyint(x);
    // The limits are checked after rounding: for int16, 32767.4 rounds to 32767 and passes, while
    // 32767.5 rounds to the even 32768 and fails.
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max())) {
        fail(FailureKind::Overflow, where);
    }
    return static_cast<Int>(r);
}

}  // namespace

std::int16_t roundToInt16(double x, const char* where) {
    return roundHalfEven<std::int16_t>(x, where);
}

std::int32_t roundToInt32(double x, const char* where) {
    return roundHalfEven<std::int32_t>(x, where);
}

// The 64-bit parameter lets a wider result arrive intact, so 40000 is reported rather than
// wrapped.
std::int16_t checkInt16(std::int64_t value, const char* where) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        fail(FailureKind::Overflow, where);
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace pavechart
