#include "charts/flexible/flexchartcalc.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "models/flexstrength.h"
#include "numeric/failure.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::grid20;
using testing::kDual;
using testing::kDualTandem;
using testing::kSingle;
using testing::kTwentyTires;
using testing::Typed;

class FlexChartCalcOfAircraft : public ::testing::TestWithParam<Typed> {
protected:
    void SetUp() override {
        aircraft = aircraftOf(GetParam());
        chart = flexchartcalc(aircraft);
    }
    AircraftData aircraft;
    FlexChartData chart;
};

TEST_P(FlexChartCalcOfAircraft, LowestThicknessIsTheHundredJustAboveHalfTheSpacing) {
    if (aircraft.NumTires == 1) {
        EXPECT_EQ(chart.t0, 0);
        return;
    }
    const double half = aircraft.ClearSpacing[5] / 2;
    EXPECT_EQ(static_cast<int>(chart.t0) % 100, 0);
    EXPECT_GE(chart.t0, half);
    EXPECT_LE(chart.t0, half + 100);
}

TEST_P(FlexChartCalcOfAircraft, StrengthScaleStartsByTheStrengthAtTheLowestThickness) {
    EXPECT_DOUBLE_EQ(chart.Sx * 1.25, chart.S0);
    const double expected = chart.S0 <= 15 ? 10 : chart.S0 < 45 ? 20 : 30;
    EXPECT_EQ(chart.Smin, expected);
}

TEST_P(FlexChartCalcOfAircraft, ScanStopsAtTheFirstSampleBelowSminAfterTheThird) {
    ASSERT_GE(chart.u, 4);
    ASSERT_LE(chart.u, 40);
    for (int v = 1; v <= chart.u; ++v) {
        EXPECT_EQ(chart.TT[v], (v - 1) * 100.0) << v;
        EXPECT_DOUBLE_EQ(chart.TS[v], flexstrength(aircraft, chart.TT[v], 1) / 1.25) << v;
        if (v > 3 && v < chart.u) {
            EXPECT_GE(chart.TS[v], chart.Smin) << v;
        }
    }
    EXPECT_LT(chart.TS[chart.u], chart.Smin);
    for (int v = chart.u + 1; v <= 40; ++v) {
        EXPECT_EQ(chart.TT[v], 0) << v;
        EXPECT_EQ(chart.TS[v], 0) << v;
    }
}

TEST_P(FlexChartCalcOfAircraft, TneedIsWhereTheLevelOneStrengthFallsToSmin) {
    EXPECT_GT(chart.tneed, chart.TT[chart.u - 1]);
    EXPECT_LT(chart.tneed, chart.TT[chart.u]);
    EXPECT_NEAR(flexstrength(aircraft, chart.tneed, 1) / 1.25, chart.Smin, 0.01 * chart.Smin);
}

TEST_P(FlexChartCalcOfAircraft, GridHoldsSxAndTneed) {
    ASSERT_GE(chart.D, 8);
    ASSERT_LE(chart.D, 16);
    EXPECT_TRUE(chart.dS == 5 || chart.dS == 10 || chart.dS == 20) << chart.dS;
    EXPECT_TRUE(chart.dt == 25 || chart.dt == 50 || chart.dt == 100 || chart.dt == 200) << chart.dt;
    EXPECT_EQ(chart.Sspan, chart.D * chart.dS);
    EXPECT_EQ(chart.Smax, chart.Smin + chart.Sspan);
    EXPECT_EQ(chart.tspan, chart.D * chart.dt);
    EXPECT_EQ(chart.ttop, chart.t0 + chart.tspan);
    EXPECT_LT(chart.Sx, chart.Smax);
    EXPECT_LT(chart.tneed, (chart.D + 1) * chart.dt);
}

TEST_P(FlexChartCalcOfAircraft, SamplesRunEvenlyFromTheTopDownToTheLowestThickness) {
    const FlexChartData scan = chart;
    flexsamples(chart, aircraft);
    EXPECT_EQ(chart.t[1], chart.ttop);
    EXPECT_EQ(chart.t[21], chart.t0);
    for (int j = 1; j <= 20; ++j) {
        EXPECT_DOUBLE_EQ(chart.t[j] - chart.t[j + 1], chart.tspan / 20) << j;
    }
    for (int j = 1; j <= 21; ++j)
        EXPECT_EQ(chart.TT[j], chart.t[j]) << j;
    // Only the first 21 thickness entries are taken over; the rest of the
    // scan stays for the readings that run past the samples.
    for (int j = 22; j <= 40; ++j)
        EXPECT_EQ(chart.TT[j], scan.TT[j]) << j;
    EXPECT_EQ(chart.TS, scan.TS);
}

TEST_P(FlexChartCalcOfAircraft, SampleStrengthsRiseAsTheThicknessFallsAndWithTheWeight) {
    flexsamples(chart, aircraft);
    EXPECT_EQ(chart.S[21][1], chart.S0);
    for (int k = 1; k <= kLevelCount; ++k) {
        for (int j = 1; j <= 21; ++j) {
            EXPECT_EQ(chart.S[j][k], flexstrength(aircraft, chart.t[j], k)) << j << ' ' << k;
            if (j > 1) {
                EXPECT_GT(chart.S[j][k], chart.S[j - 1][k]) << j << ' ' << k;
            }
            if (k > 1) {
                EXPECT_LT(chart.S[j][k], chart.S[j][k - 1]) << j << ' ' << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aircraft, FlexChartCalcOfAircraft,
                         ::testing::Values(kDual, kDualTandem, kSingle, kTwentyTires),
                         [](const auto& c) { return std::string(c.param.name); });

struct FailureCase {
    Typed typed;
    FailureKind kind;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.typed.name;
}

class FlexChartCalcFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FlexChartCalcFailure, EndsTheComputation) {
    const AircraftData aircraft = aircraftOf(GetParam().typed);
    try {
        flexchartcalc(aircraft);
        ADD_FAILURE() << "did not fail";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlexChartCalcFailure,
                         ::testing::Values(
                             // 5 kN on one tire: S / 1.25 is 38.6 kN at 0 and 15.8 kN at 300 mm, so
                             // the scan stops at its fourth sample with Smin = 30 inside it, where
                             // the reading window would start before the first entry.
                             FailureCase{
                                 {"ScanStopsAtFourWithSminInside", 5, 5, 100, 0.6, {{0, 0}}},
                                 FailureKind::IndexOutOfRange},
                             // 15000 kN on one tire still needs more than Smin at 3900 mm: the scan
                             // never stops and the reading searches past its 40 entries.
                             FailureCase{{"ScanNeverStops", 15800, 15800, 95, 1.5, {{0, 0}}},
                                         FailureKind::IndexOutOfRange}),
                         [](const auto& c) { return std::string(c.param.typed.name); });

TEST(FlexChartCalcEdges, TooStrongForAnyGridLeavesNoDivisions) {
    // 600 kN on one tire at 1.5 MPa: Sx is above 350 kN, beyond the widest S
    // scale, so no grid is acceptable and nothing derives from one.
    const FlexChartData chart = flexchartcalc(aircraftOf({"Strong", 600, 600, 100, 1.5, {{0, 0}}}));
    ASSERT_GE(chart.Sx, chart.Smin + 320);
    EXPECT_EQ(chart.D, 0);
    EXPECT_EQ(chart.Sspan, 0);
    EXPECT_EQ(chart.tspan, 0);
    EXPECT_EQ(chart.ttop, chart.t0);
}

TEST(FlexChartCalcEdges, ScanStoppingAtFourWithSminAboveItReadsNoThickness) {
    // 0.5 kN on one tire: S0 = 15.8 kN gives Smin = 20, above S / 1.25 even
    // at 0 mm. The scan stops at its fourth sample, the reading finds no
    // interval (tneed 0), and with Sx below Smin no grid has a measure below 2.
    const FlexChartData chart = flexchartcalc(aircraftOf({"Light", 0.5, 0.5, 100, 0.6, {{0, 0}}}));
    ASSERT_EQ(chart.Smin, 20);
    ASSERT_LT(chart.TS[1], chart.Smin);
    EXPECT_EQ(chart.u, 4);
    EXPECT_EQ(chart.tneed, 0);
    EXPECT_EQ(chart.D, 0);
}

}  // namespace
}  // namespace pavechart
