/*
 * Tests the checked numeric helpers: rounding to 16- and 32-bit integers with ties going to even,
 * failures raised as RunTimeFailure carrying a FailureKind and the caller's detail text, quiet
 * underflow to zero, and the one-based Array1 container. Parameterized suites pair each input with
 * its expected result or kind. Each failing call passes "here" as its detail so the test can check
 * that the text comes back unchanged.
 */
#include "numeric/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "numeric/array1.h"

namespace pavechart {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct RoundCase {
    double value;
    int expected;
};

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

// Both widths get every case, so each value must fit in an int16; 32767.4 rounds down to the top
// of the range and -32768.5 ties to the even -32768, the lowest int16.
TEST_P(RoundHalfEven, GoesToTheEvenIntegerOnHalves) {
    EXPECT_EQ(roundToInt16(GetParam().value, "test"), GetParam().expected);
    EXPECT_EQ(roundToInt32(GetParam().value, "test"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                           RoundCase{-2.5, -2}, RoundCase{0.5, 0},
                                           RoundCase{1.5, 2}, RoundCase{2.4999, 2},
                                           RoundCase{-0.5, 0}, RoundCase{32767.4, 32767},
                                           RoundCase{-32768.5, -32768}));

struct FailCase {
    const char* name;
    std::function<void()> operation;
    FailureKind kind;
};

class CheckedFailure : public ::testing::TestWithParam<FailCase> {};

// FAIL is reached only if the operation returns normally; otherwise the catch checks both the kind
// and that the detail equals the label passed in.
TEST_P(CheckedFailure, ThrowsItsKind) {
    try {
        GetParam().operation();
        FAIL() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.what();
        EXPECT_EQ(e.detail(), "here");
    }
}

// Overflow also covers NaN input and out-of-range rounding: 32767.5 ties to the even 32768, one
// past the int16 maximum, and 100 * 400 = 40000 exceeds 32767. A zero divisor reports
// DivisionByZero even when the numerator is also zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedFailure,
    ::testing::Values(
        FailCase{"Round16Above", [] { roundToInt16(32767.5, "here"); }, FailureKind::Overflow},
        FailCase{"Round16Below", [] { roundToInt16(-32769, "here"); }, FailureKind::Overflow},
        FailCase{"Round32Above", [] { roundToInt32(2147483647.5, "here"); }, FailureKind::Overflow},
        FailCase{"RoundNaN", [] { roundToInt16(std::nan(""), "here"); }, FailureKind::Overflow},
        FailCase{"Int16Product", [] { checkInt16(100 * 400, "here"); }, FailureKind::Overflow},
        FailCase{"DivideByZero", [] { checkedDiv(1, 0, "here"); }, FailureKind::DivisionByZero},
        FailCase{"ZeroByZero", [] { checkedDiv(0, 0, "here"); }, FailureKind::DivisionByZero},
        FailCase{"QuotientOverflows", [] { checkedDiv(1e300, 1e-300, "here"); },
                 FailureKind::Overflow},
        FailCase{"DivideAnOverflow", [] { checkedDiv(1, kInf, "here"); }, FailureKind::Overflow},
        FailCase{"SqrtNegative", [] { checkedSqrt(-1e-300, "here"); },
                 FailureKind::InvalidArgument},
        FailCase{"LnZero", [] { checkedLn(0, "here"); }, FailureKind::InvalidArgument},
        FailCase{"Log10Negative", [] { checkedLog10(-5, "here"); }, FailureKind::InvalidArgument},
        FailCase{"PowFractionOfNegative", [] { checkedPow(-8, 1.0 / 3, "here"); },
                 FailureKind::InvalidArgument},
        FailCase{"PowZeroToNegative", [] { checkedPow(0, -1, "here"); },
                 FailureKind::DivisionByZero},
        FailCase{"PowOverflows", [] { checkedPow(10, 400, "here"); }, FailureKind::Overflow},
        FailCase{"FiniteNaN", [] { checkFinite(kNaN, "here"); }, FailureKind::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

// A quotient of 1e-600 is too small for a double and comes back as 0 rather than a failure. A
// negative base with an integer exponent is accepted, unlike -8 raised to 1/3.
TEST(Checked, UnderflowIsNoFailure) {
    EXPECT_EQ(checkedDiv(1e-300, 1e300, "here"), 0.0);
    EXPECT_EQ(checkedPow(10, -400, "here"), 0.0);
    EXPECT_EQ(checkedPow(-2, 3, "here"), -8.0);
}

TEST(Checked, Log10IsFormedFromNaturalLogarithms) {
    // The comparison is exact, so checkedLog10 is expected to compute ln(x) / ln(10) rather than a
    // direct base-10 logarithm, which may differ in the last bit.
    EXPECT_EQ(checkedLog10(1000, "here"), std::log(1000.0) / std::log(10.0));
}

// With a size of 3, the valid indices are 1 to 3; both operator[] and the table() view throw for
// 0, one past the end, and negatives.
TEST(Array1, IndexesFromOneAndRefusesTheRest) {
    Array1<double, 3> a;
    EXPECT_EQ(a[1], 0.0);  // zero-filled
    a[3] = 7;
    EXPECT_EQ(a.table()[3], 7);
    for (int i : {0, 4, -1}) {
        EXPECT_THROW(a[i], RunTimeFailure) << i;
        EXPECT_THROW(a.table()[i], RunTimeFailure) << i;
    }
}

}  // namespace
}  // namespace pavechart
