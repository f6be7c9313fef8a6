#include "models/kelvin.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "common/tablerows.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::CaseName;

// Published values of the two series, with half a unit of their last digit.
struct SeriesCase {
    double z;
    double sum;
    double sumTolerance;
    double diff;
    double diffTolerance;
};

class KelvinSeries : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(KelvinSeries, MatchesTheTabulatedValues) {
    const SeriesCase& c = GetParam();
    EXPECT_NEAR(kelvinsum(c.z), c.sum, c.sumTolerance) << "z = " << c.z;
    EXPECT_NEAR(kelvindiff(c.z), c.diff, c.diffTolerance) << "z = " << c.z;
}

INSTANTIATE_TEST_SUITE_P(Table, KelvinSeries,
                         ::testing::Values(SeriesCase{0.1, 0.02838392, 5e-9, -0.003170719, 5e-10},
                                           SeriesCase{0.5, 0.2243258, 5e-8, -0.07271388, 5e-9},
                                           SeriesCase{1.0, 0.2798689, 5e-8, -0.2312144, 5e-8},
                                           SeriesCase{2.0, 0.06088497, 5e-9, -0.4709573, 5e-8},
                                           SeriesCase{3.0, -0.02005875, 5e-9, -0.514578, 5e-7},
                                           SeriesCase{4.0, -0.01000272, 5e-9, -0.5047599, 5e-8}));

// For small z the first two terms carry the value; the rest is below a
// relative 1e-7 there. This pins the leading coefficients and their signs.
TEST(KelvinSeriesSmallArgument, LeadingTermsDominate) {
    for (double z : {0.001, 0.003, 0.01, 0.02}) {
        const double a = z * z;
        const double m = std::log(z);
        const double sum = -a * (1.273239 * m + 0.09831318) + 0.5 * a * a;
        const double diff = -0.3183102 * a + 0.125 * a * a;
        EXPECT_NEAR(kelvinsum(z), sum, 1e-7 * std::fabs(sum)) << "z = " << z;
        EXPECT_NEAR(kelvindiff(z), diff, 1e-7 * std::fabs(diff)) << "z = " << z;
    }
}

// Beyond z = 4 both take their limits; 4 itself still uses the series (see
// the table above), so both jump there.
struct LimitCase {
    double z;
};

class KelvinBeyondSeries : public ::testing::TestWithParam<LimitCase> {};

TEST_P(KelvinBeyondSeries, ReturnsTheLimits) {
    const double z = GetParam().z;
    EXPECT_EQ(kelvinsum(z), 0.0) << "z = " << z;
    EXPECT_EQ(kelvindiff(z), -0.5) << "z = " << z;
    const KelvinPair pair = kelvinpair(z);
    EXPECT_EQ(pair.sum, 0.0) << "z = " << z;
    EXPECT_EQ(pair.diff, -0.5) << "z = " << z;
}

INSTANTIATE_TEST_SUITE_P(Limits, KelvinBeyondSeries,
                         ::testing::Values(LimitCase{std::nextafter(4.0, 5.0)}, LimitCase{4.5},
                                           LimitCase{100.0}, LimitCase{1e300},
                                           LimitCase{std::numeric_limits<double>::max()}));

// Near zero the powers of z underflow to 0; that gives 0, not a failure.
TEST(KelvinSeriesUnderflow, TinyArgumentsGiveZero) {
    for (double z : {1e-200, std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(kelvinsum(z), 0.0) << "z = " << z;
        EXPECT_EQ(kelvindiff(z), 0.0) << "z = " << z;
    }
}

// The pair must give exactly the two single series, also where the terms
// nearly cancel (around z = 4) and beyond the series.
TEST(KelvinPairValues, EqualTheSingleSeriesBitForBit) {
    for (double z = 1.0 / 1024.0; z <= 4.25; z += 1.0 / 64.0 + 1.0 / 4096.0) {
        const KelvinPair pair = kelvinpair(z);
        EXPECT_EQ(pair.sum, kelvinsum(z)) << "z = " << z;
        EXPECT_EQ(pair.diff, kelvindiff(z)) << "z = " << z;
    }
    for (double z : {0.1, 0.5, 1.0, 2.0, 3.0, 4.0, 1e-9, 3.9999999999999996}) {
        const KelvinPair pair = kelvinpair(z);
        EXPECT_EQ(pair.sum, kelvinsum(z)) << "z = " << z;
        EXPECT_EQ(pair.diff, kelvindiff(z)) << "z = " << z;
    }
}

// ln z is formed first: a non-positive argument fails in every function.
struct BadArgumentCase {
    const char* name;
    double z;
};

class KelvinBadArgument : public ::testing::TestWithParam<BadArgumentCase> {};

template <typename F>
void expectInvalidArgument(F f, const char* name) {
    try {
        f();
        ADD_FAILURE() << name << " did not fail";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::InvalidArgument) << name;
    }
}

TEST_P(KelvinBadArgument, Fails) {
    const double z = GetParam().z;
    expectInvalidArgument([z] { return kelvinsum(z); }, GetParam().name);
    expectInvalidArgument([z] { return kelvindiff(z); }, GetParam().name);
    expectInvalidArgument([z] { return kelvinpair(z); }, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    NonPositive, KelvinBadArgument,
    ::testing::Values(BadArgumentCase{"Zero", 0.0}, BadArgumentCase{"NegativeZero", -0.0},
                      BadArgumentCase{"SmallestNegative",
                                      -std::numeric_limits<double>::denorm_min()},
                      BadArgumentCase{"MinusOne", -1.0}, BadArgumentCase{"MinusFive", -5.0},
                      BadArgumentCase{"Lowest", std::numeric_limits<double>::lowest()}),
    CaseName());

TEST(KelvinNotANumber, FailsRatherThanTravellingOn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(kelvinsum(nan), RunTimeFailure);
    EXPECT_THROW(kelvindiff(nan), RunTimeFailure);
    EXPECT_THROW(kelvinpair(nan), RunTimeFailure);
    EXPECT_THROW(kelvinpair(std::numeric_limits<double>::infinity()), RunTimeFailure);
}

TEST(KelvinPairs, EqualKelvinPairBitForBitAcrossBlocksAndTheLimit) {
    // 19 arguments: two whole blocks and a remainder, on both sides of z = 4.
    std::vector<double> z;
    for (int i = 1; i <= 19; ++i)
        z.push_back(0.23 * i * (i % 3 == 0 ? 1.0 : 0.9));
    z[5] = 4.0;
    z[6] = std::nextafter(4.0, 5.0);
    z[17] = 1e200;
    std::vector<KelvinPair> out(z.size());
    kelvinpairs(z.data(), out.data(), z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        const KelvinPair one = kelvinpair(z[i]);
        EXPECT_EQ(out[i].sum, one.sum) << "z = " << z[i];
        EXPECT_EQ(out[i].diff, one.diff) << "z = " << z[i];
    }
}

TEST(KelvinPairs, FailsOnANonPositiveArgumentAnywhereInTheBatch) {
    std::vector<double> z(11, 0.5);
    z[9] = 0.0;
    std::vector<KelvinPair> out(z.size());
    EXPECT_THROW(kelvinpairs(z.data(), out.data(), z.size()), RunTimeFailure);
}

}  // namespace
}  // namespace pavechart
