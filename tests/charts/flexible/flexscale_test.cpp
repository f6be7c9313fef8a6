/*
 * Checks three scale helpers against fixed tables. lowestthickness turns a spacing and a tire
 * count into a starting thickness in whole hundreds, strengthscalestart turns S0 into a scale
 * start of 10, 20 or 30, and axissearch picks a grid of D, dS and dt. Each table is a
 * value-parameterised suite whose tests are named after their rows. Separate tests check that
 * results beyond the signed 16-bit range throw a RunTimeFailure of kind Overflow, and how
 * axissearch's measure is formed.
 */
#include "charts/flexible/flexscale.h"

#include <gtest/gtest.h>

#include <ostream>

#include "numeric/failure.h"

namespace pavechart {
namespace {

// One row: a spacing and a tire count go in, and the expected thickness t0 comes out; name also
// becomes the test name, so it must stay a valid identifier.
struct LowestCase {
    const char* name;
    double clearSpacing5;
    double numTires;
    double t0;
};

// gtest finds this overload by argument-dependent lookup and prints only the row name in failure
// messages, rather than the struct's bytes.
void PrintTo(const LowestCase& c, std::ostream* os) {
    *os << c.name;
}

class LowestThickness : public ::testing::TestWithParam<LowestCase> {};

TEST_P(LowestThickness, IsTheHundredJustAboveHalfTheSpacing) {
    const LowestCase& c = GetParam();
    // Exact comparison is intended because every expected t0 is a whole multiple of 100. One tire
    // gives 0, but 1.5 tires already counts as more than one; 400 and 600 mm both give 300, which
    // pins the rounding of a half in both directions.
    EXPECT_EQ(lowestthickness(c.clearSpacing5, c.numTires), c.t0);
}

// 65300 gives 32700, the largest case that still fits a signed 16-bit value (top 32767); the next
// hundred, 32800, does not fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowestThickness,
    ::testing::Values(LowestCase{"OneTireStartsAtZero", 400, 1, 0},
                      LowestCase{"OneAndAHalfIsNotOneTire", 400, 1.5, 300},
                      LowestCase{"Spacing400HalfUpToEven", 400, 2, 300},
                      LowestCase{"Spacing600HalfDownToEven", 600, 4, 300},
                      LowestCase{"Spacing700", 700, 2, 400}, LowestCase{"Spacing250", 250, 2, 200},
                      LowestCase{"Spacing150", 150, 2, 100}, LowestCase{"ZeroSpacing", 0, 2, 100},
                      LowestCase{"LargestThatFitsSixteenBits", 65300, 2, 32700}),
    [](const auto& c) { return c.param.name; });

TEST(LowestThicknessFailure, SixteenBitOverflowIsAFailure) {
    // 65500 mm rounds to 327 hundreds, whose (327 + 1) * 100 leaves the range;
    // 1e7 mm does not even round into it.
    for (const double spacing : {65500.0, 1e7, -1e7}) {
        // A call that returns falls through to ADD_FAILURE, which records the spacing and lets the
        // loop go on; any other exception type escapes the catch, and gtest fails the test.
        try {
            lowestthickness(spacing, 2);
            ADD_FAILURE() << spacing << " did not fail";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), FailureKind::Overflow) << spacing;
        }
    }
}

struct StartCase {
    const char* name;
    double S0;
    double Smin;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StrengthScaleStart : public ::testing::TestWithParam<StartCase> {};

// Per the failure test's comment, the result is (round(S0 / 30) + 1) * 10, capped at 30. 15 / 30 =
// 0.5 rounds to 0, giving 10, and 45 / 30 = 1.5 rounds to 2, giving 30, so halves go to even.
TEST_P(StrengthScaleStart, StepsOfTenCappedAtThirty) {
    EXPECT_EQ(strengthscalestart(GetParam().S0), GetParam().Smin);
}

// 98000 / 30 rounds to 3267, and 3268 * 10 = 32680 still fits, so the cap applies and gives 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthScaleStart,
    ::testing::Values(StartCase{"Zero", 0, 10}, StartCase{"Exactly15HalfToEven", 15, 10},
                      StartCase{"JustAbove15", 15.001, 20}, StartCase{"S0Of40", 40, 20},
                      StartCase{"JustBelow45", 44.999, 20},
                      StartCase{"Exactly45HalfToEven", 45, 30}, StartCase{"S0Of300Capped", 300, 30},
                      StartCase{"CapAfterTheLargestProductThatFits", 98000, 30}),
    [](const auto& c) { return c.param.name; });

TEST(StrengthScaleStartFailure, SixteenBitOverflowComesBeforeTheCap) {
    // 98400 / 30 rounds to 3280; (3280 + 1) * 10 leaves the range although
    // the capped result would be 30.
    for (const double S0 : {98400.0, 1e6, 1e7}) {
        try {
            strengthscalestart(S0);
            ADD_FAILURE() << S0 << " did not fail";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), FailureKind::Overflow) << S0;
        }
    }
}

// Smin, Sx and tneed go in, and the expected grid comes out; D, dS and dt all zero means no
// acceptable grid was found.
struct AxisCase {
    const char* name;
    double Smin;
    double Sx;
    double tneed;
    int D;
    double dS;
    double dt;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class AxisSearch : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisSearch, ChoosesTheGridWithTheLeastSpare) {
    const AxisCase& c = GetParam();
    // Only the grid is compared here; the measure is checked on its own below.
    const FlexAxes axes = axissearch(c.Smin, c.Sx, c.tneed);
    EXPECT_EQ(axes.D, c.D);
    EXPECT_EQ(axes.dS, c.dS);
    EXPECT_EQ(axes.dt, c.dt);
}

// The rows bound the grid: the widest S scale is Smin + 16 * 20 = 350 and the highest top is 17 *
// 200 = 3400, and Sx or tneed must stay strictly below these.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisSearch,
    ::testing::Values(AxisCase{"Sx100Tneed500", 30, 100, 500, 10, 10, 50},
                      AxisCase{"Sx180Tneed740", 30, 180, 740, 16, 10, 50},
                      AxisCase{"Sx400TooStrong", 30, 400, 500, 0, 0, 0},
                      // Smin + 320 is the widest S scale; reaching it is not enough.
                      AxisCase{"SxAtTheWidestScale", 30, 350, 500, 0, 0, 0},
                      AxisCase{"SxJustInsideTheWidestScale", 30, 349.9, 3000, 16, 20, 200},
                      // 17 * 200 mm is the highest top; reaching it is not enough.
                      AxisCase{"TneedAtTheHighestTop", 30, 100, 3400, 0, 0, 0},
                      AxisCase{"TneedJustBelowTheHighestTop", 30, 300, 3399.9, 16, 20, 200},
                      // Every acceptable grid has both spare fractions at least 1, the best
                      // exactly 1 each: a measure of exactly 2 is never chosen.
                      AxisCase{"MeasureOfExactlyTwo", 30, 30, 25, 0, 0, 0}),
    [](const auto& c) { return c.param.name; });

// EXPECT_NEAR is used because 0.1 and 0.3 are inexact in binary, so the sum of their squares can
// differ from 0.01 + 0.09 in its last bits.
TEST(AxisSearchMeasure, IsTheSumOfTheSquaredSpareFractions) {
    // D = 10, dS = 10, dt = 50: (550 - 500) / 500 = 0.1 and (130 - 100) / 100 = 0.3.
    EXPECT_NEAR(axissearch(30, 100, 500).measure, 0.01 + 0.09, 1e-12);
}

}  // namespace
}  // namespace pavechart
