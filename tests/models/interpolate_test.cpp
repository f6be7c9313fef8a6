/*
 * Tests interpolate(n, ys, xs, x), which reads a tabulated curve through a cubic on a four-point
 * window of the table, for rising or falling abscissae. Table wraps plain vectors in Table1 views
 * bounded by their length, so any read past the end throws a RunTimeFailure. The cases check
 * hand-worked values, the exact zero given where no interval holds x, exact reproduction of a
 * cubic, and each failure kind.
 */
#include "models/interpolate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "common/tablerows.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::CaseName;

// A table held in plain vectors; the views see exactly their length, so any
// read beyond it fails as it would against a caller's array.
struct Table {
    std::vector<double> ys;
    std::vector<double> xs;

    // Ordinates go first and abscissae second; each view's size is its vector's length, so reading
    // past it fails.
    double at(int n, double x) const {
        return interpolate(n, Table1<double>(ys.data(), static_cast<int>(ys.size())),
                           Table1<double>(xs.data(), static_cast<int>(xs.size())), x);
    }
};

// Ordinates are 2^x at x = 1 to 6, and the falling table lists the same points in reverse order.
const Table kPowersOfTwo{{2, 4, 8, 16, 32, 64}, {1, 2, 3, 4, 5, 6}};
const Table kPowersOfTwoFalling{{64, 32, 16, 8, 4, 2}, {6, 5, 4, 3, 2, 1}};

struct ValueCase {
    const char* name;
    Table table;
    int n;
    double x;
    double value;
};

class InterpolateValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(InterpolateValue, ReadsTheCurve) {
    const ValueCase& c = GetParam();
    // EXPECT_DOUBLE_EQ allows a few units in the last place, since the cubic is evaluated in
    // floating point.
    EXPECT_DOUBLE_EQ(c.table.at(c.n, c.x), c.value) << c.name;
}

// Values worked by hand from the cubic through the four points of the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterpolateValue,
    ::testing::Values(
        ValueCase{"FirstIntervalUsesPoints1To4", kPowersOfTwo, 6, 1.5, 2.875},
        ValueCase{"SecondIntervalUsesPoints1To4", kPowersOfTwo, 6, 2.5, 5.625},
        ValueCase{"MiddleUsesPoints2To5", kPowersOfTwo, 6, 3.5, 11.25},
        ValueCase{"LastIntervalIsExtrapolatedFrom2To5", kPowersOfTwo, 6, 5.5, 44.25},
        ValueCase{"LastPointIsNotTheTabulatedValue", kPowersOfTwo, 6, 6, 60},
        ValueCase{"FallingFirstInterval", kPowersOfTwoFalling, 6, 5.5, 45.5},
        ValueCase{"FallingFourthIntervalUsesPoints2To5", kPowersOfTwoFalling, 6, 2.5, 5.75},
        ValueCase{
            "NEqualsTwoReadsTheTwoEntriesAfter", {{2, 4, 8, 16}, {1, 2, 3, 4}}, 2, 1.5, 2.875},
        ValueCase{"StopBeforeTheEndOfAShortArray", kPowersOfTwo, 10, 1.5, 2.875}),
    CaseName());

// Where no tabulated interval holds x the result is exactly 0.
struct ZeroCase {
    const char* name;
    Table table;
    int n;
    double x;
};

// These cases cover x outside the table, a window of n = 4 with x beyond it or outside, n = 1, and
// n of zero or less with empty arrays.
class InterpolateNoInterval : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(InterpolateNoInterval, GivesZero) {
    const ZeroCase& c = GetParam();
    EXPECT_EQ(c.table.at(c.n, c.x), 0.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, InterpolateNoInterval,
                         ::testing::Values(ZeroCase{"Above", kPowersOfTwo, 6, 7},
                                           ZeroCase{"Below", kPowersOfTwo, 6, 0.5},
                                           ZeroCase{"FallingAbove", kPowersOfTwoFalling, 6, 6.5},
                                           ZeroCase{"BeyondTheUsedPoints", kPowersOfTwo, 4, 4.5},
                                           ZeroCase{"NIsFourOutside", kPowersOfTwo, 4, 0},
                                           ZeroCase{"NIsOne", kPowersOfTwo, 1, 1.5},
                                           ZeroCase{"NIsZero", {{}, {}}, 0, 1.5},
                                           ZeroCase{"NIsNegative", {{}, {}}, -3, 1.5}),
                         CaseName());

// At the first abscissa the result must be the stored ordinate exactly, so EXPECT_EQ is used.
TEST(InterpolateExact, FirstAbscissaGivesItsOrdinateExactly) {
    EXPECT_EQ(kPowersOfTwo.at(6, 1), 2.0);
    EXPECT_EQ(kPowersOfTwoFalling.at(6, 6), 64.0);
}

// A cubic is reproduced, on uneven abscissae, rising or falling, also where
// the last interval is extrapolated from the points before it.
double cubic(double x) {
    return 0.5 * x * x * x - 2 * x * x + x + 3;
}

Table cubicTable(std::initializer_list<double> xs) {
    Table table;
    for (double x : xs) {
        table.xs.push_back(x);
        table.ys.push_back(cubic(x));
    }
    return table;
}

// Seven uneven points; a cubic through any four of them is the cubic itself, so every window,
// including the extrapolated last interval, must agree to 1e-11. The step 0.0625 is exact in
// binary, so every x sits exactly on its grid point.
TEST(InterpolateCubic, ReproducesACubic) {
    const Table rising = cubicTable({-1.5, -0.2, 0.7, 1.1, 2.6, 3.0, 4.4});
    const Table falling = cubicTable({4.4, 3.0, 2.6, 1.1, 0.7, -0.2, -1.5});
    for (double x = -1.5; x <= 4.4; x += 0.0625) {
        const double expected = cubic(x);
        EXPECT_NEAR(rising.at(7, x), expected, 1e-11) << "rising x = " << x;
        EXPECT_NEAR(falling.at(7, x), expected, 1e-11) << "falling x = " << x;
    }
}

// Failures: zero divisors and every index outside the arrays.
struct FailureCase {
    const char* name;
    Table table;
    int n;
    double x;
    FailureKind kind;
};

class InterpolateFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(InterpolateFailure, Fails) {
    const FailureCase& c = GetParam();
    try {
        c.table.at(c.n, c.x);
        ADD_FAILURE() << c.name << " did not fail";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
    }
}

// Unlike points outside the table, which give 0, x inside a table with n of 2 to 4 needs reads
// past the end and fails; n = 10 on six entries fails once the search for x = 7 runs past them.
// Equal abscissae that the search or the window reaches make a zero divisor.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterpolateFailure,
    ::testing::Values(
        FailureCase{"NIsFourInside", kPowersOfTwo, 4, 2.5, FailureKind::IndexOutOfRange},
        FailureCase{"NIsFourAtTheLastPoint", kPowersOfTwo, 4, 4, FailureKind::IndexOutOfRange},
        FailureCase{"NIsThreeInside", kPowersOfTwo, 3, 1.5, FailureKind::IndexOutOfRange},
        FailureCase{
            "NIsTwoWithOnlyTwoEntries", {{2, 4}, {1, 2}}, 2, 1.5, FailureKind::IndexOutOfRange},
        FailureCase{"SearchRunsPastTheArrays", kPowersOfTwo, 10, 7, FailureKind::IndexOutOfRange},
        FailureCase{"FirstAbscissaRepeatedInTheSearch",
                    {{1, 2, 3, 4, 5, 6}, {1, 1, 3, 4, 5, 6}},
                    6,
                    2,
                    FailureKind::DivisionByZero},
        FailureCase{"AllAbscissaeEqualAtX",
                    {{1, 2, 3, 4, 5, 6}, {2, 2, 2, 2, 2, 2}},
                    6,
                    2,
                    FailureKind::DivisionByZero},
        FailureCase{"EqualAbscissaeInTheWindow",
                    {{1, 2, 3, 4, 5, 6}, {1, 2, 2, 4, 5, 6}},
                    6,
                    1.5,
                    FailureKind::DivisionByZero}),
    CaseName());

// Equal abscissae outside the window are never read.
TEST(InterpolateWindow, IgnoresPointsOutsideIt) {
    // The repeated abscissa 5 lies outside the window for x = 1.5, so the result is the 2.875 of
    // the first worked case.
    const Table table{{2, 4, 8, 16, 32, 32}, {1, 2, 3, 4, 5, 5}};
    EXPECT_DOUBLE_EQ(table.at(6, 1.5), 2.875);
}

// An Array1 converts to the view and bounds it by its own size.
TEST(InterpolateArray, AcceptsFixedArrays) {
    // Array1 is indexed from 1, so the loop fills entries 1 to 6, with ys[i] = 2^i from ldexp.
    Array1<double, 6> xs;
    Array1<double, 6> ys;
    for (int i = 1; i <= 6; ++i) {
        xs[i] = i;
        ys[i] = std::ldexp(1.0, i);
    }
    EXPECT_DOUBLE_EQ(interpolate(6, ys, xs, 3.5), 11.25);
    // n = 7 exceeds the arrays' six entries, and the search for x = 9 runs past them and throws.
    EXPECT_THROW(interpolate(7, ys, xs, 9), RunTimeFailure);
}

}  // namespace
}  // namespace pavechart
