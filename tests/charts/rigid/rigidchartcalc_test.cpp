#include "charts/rigid/rigidchartcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "models/interpolate.h"
#include "models/rigidcalc.h"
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

// The interpolated thicknesses of a smooth stress curve carry their strength
// to well within this fraction.
constexpr double kReadingTolerance = 0.01;

class RigidChartCalcOfAircraft : public ::testing::TestWithParam<Typed> {
protected:
    void SetUp() override {
        aircraft = aircraftOf(GetParam());
        chart = rigidchartcalc(aircraft);
    }
    AircraftData aircraft;
    RigidChartData chart;
};

TEST_P(RigidChartCalcOfAircraft, SampleCountIsOnePastTheFirstStressBelowTheLowestStrength) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const int n = chart.SampleCount[level];
        ASSERT_GE(n, 6) << level;
        ASSERT_LE(n, 25) << level;
        EXPECT_LT(rigidcalc(aircraft, kThicknessSamples[n - 1], 10, level), 2.75) << level;
        for (int j = 5; j < n - 1; ++j) {
            EXPECT_GE(rigidcalc(aircraft, kThicknessSamples[j], 10, level), 2.75) << level;
        }
    }
}

TEST_P(RigidChartCalcOfAircraft, ThicknessesOnTheBaseModulusCarryTheirStrength) {
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int s = 1; s <= 4; ++s) {
            const double h = chart.RequiredThickness[level][s][1];
            EXPECT_NEAR(rigidcalc(aircraft, h, 10, level), kFlexuralStrengths[s],
                        kReadingTolerance * kFlexuralStrengths[s])
                << level << ' ' << s;
        }
    }
}

TEST_P(RigidChartCalcOfAircraft, ScaledThicknessesCarryTheirStrengthOnTheirModulus) {
    // The model evaluated directly on each modulus confirms the scaling.
    for (int m = 2; m <= 9; ++m) {
        for (int s = 1; s <= 4; ++s) {
            const double h = chart.RequiredThickness[1][s][m];
            EXPECT_NEAR(rigidcalc(aircraft, h, kModulusValues[m], 1), kFlexuralStrengths[s],
                        kReadingTolerance * kFlexuralStrengths[s])
                << m << ' ' << s;
        }
    }
}

TEST_P(RigidChartCalcOfAircraft, ThicknessFallsWithStrengthModulusAndWeight) {
    const RequiredThicknessTable& rt = chart.RequiredThickness;
    for (int s = 1; s <= 4; ++s) {
        for (int level = 1; level <= kLevelCount; ++level) {
            if (s > 1) {
                EXPECT_LT(rt[level][s][1], rt[level][s - 1][1]) << level << ' ' << s;
            }
            if (level > 1) {
                EXPECT_LT(rt[level][s][1], rt[level - 1][s][1]) << level << ' ' << s;
            }
        }
        for (int m = 2; m <= 9; ++m)
            EXPECT_LT(rt[1][s][m], rt[1][s][m - 1]) << m << ' ' << s;
    }
}

TEST_P(RigidChartCalcOfAircraft, LighterLevelsHaveOnlyTheBaseModulus) {
    for (int level = 2; level <= kLevelCount; ++level) {
        for (int s = 1; s <= 4; ++s) {
            for (int m = 2; m <= 9; ++m)
                EXPECT_EQ(chart.RequiredThickness[level][s][m], 0);
        }
    }
}

TEST_P(RigidChartCalcOfAircraft, ScalesRunFromTheThinnestSlabPastTheSecondStrength) {
    const double thinnest = chart.RequiredThickness[1][4][9];
    EXPECT_EQ(std::fmod(chart.ThicknessMin, 10), 0);
    EXPECT_LE(chart.ThicknessMin, thinnest);
    EXPECT_GE(chart.ThicknessMin, thinnest - 10);

    const double required = chart.RequiredThickness[1][2][1];
    ASSERT_EQ(chart.ThicknessStep % 5, 0);
    ASSERT_GE(chart.ThicknessStep, 5);
    ASSERT_LE(chart.ThicknessStep, 100);
    EXPECT_EQ(chart.ThicknessMax, chart.ThicknessMin + 15 * chart.ThicknessStep);
    EXPECT_GT(chart.ThicknessMax, required);
    EXPECT_LE(chart.ThicknessMax - 75, required);
}

INSTANTIATE_TEST_SUITE_P(Aircraft, RigidChartCalcOfAircraft,
                         ::testing::Values(kDual, kDualTandem, kSingle),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(RigidChartCalcEdges, LightLoadSamplesFiveAndReadsNoThickness) {
    // 0.1 kN on one tire: the stress at 20 mm is already below every
    // strength. Five samples are still taken, and every reading finds no
    // interval, which is a thickness of 0.
    const AircraftData aircraft = aircraftOf({"Light", 0.1, 0.1, 100, 0.6, {{0, 0}}});
    for (int level = 1; level <= kLevelCount; ++level) {
        ASSERT_LT(rigidcalc(aircraft, 20, 10, level), 2.75);
    }
    const RigidChartData chart = rigidchartcalc(aircraft);
    for (int level = 1; level <= kLevelCount; ++level)
        EXPECT_EQ(chart.SampleCount[level], 6);
    EXPECT_EQ(chart.RequiredThickness, RequiredThicknessTable{});
    EXPECT_EQ(chart.ThicknessMin, 0);
    EXPECT_EQ(chart.ThicknessStep, 5);
    EXPECT_EQ(chart.ThicknessMax, 75);
}

TEST(RigidChartCalcEdges, TwentyTiresStoppingAt700mmAreCharted) {
    // 4400 kN on twenty tires: 2.97 MPa at 600 mm, 2.55 MPa at 700 mm.
    const AircraftData aircraft = aircraftOf({"Twenty", 4400, 4400, 95, 1.5, grid20()});
    const RigidChartData chart = rigidchartcalc(aircraft);
    for (int level = 1; level <= kLevelCount; ++level)
        EXPECT_EQ(chart.SampleCount[level], 25);
    EXPECT_GT(chart.RequiredThickness[1][1][1], 600);
    EXPECT_LT(chart.RequiredThickness[1][1][1], 700);
}

TEST(RigidChartCalcEdges, LighterLevelsMayStopAtTheLastSample) {
    // Entered the wrong way round, the minimum of 5000 kN is the heaviest
    // level: levels 4 and 5 first fall below 2.75 MPa at 800 mm. Only the
    // maximum weight is scaled to the other moduli, so they are still charted.
    const AircraftData aircraft = aircraftOf({"Reversed", 4400, 5000, 95, 1.5, grid20()});
    ASSERT_GE(rigidcalc(aircraft, 700, 10, 4), 2.75);
    const RigidChartData chart = rigidchartcalc(aircraft);
    EXPECT_EQ(chart.SampleCount[1], 25);
    EXPECT_EQ(chart.SampleCount[4], 26);
    EXPECT_EQ(chart.SampleCount[5], 26);
    EXPECT_GT(chart.RequiredThickness[5][1][1], 700);
    EXPECT_LT(chart.RequiredThickness[5][1][1], 800);
}

TEST(RigidChartCalcEdges, ALightLevelAboveItsFirstSampleReadsNoThickness) {
    // One tire 50 cm from the point of evaluation; levels 400, 300, 200, 100
    // and 25 kN. At 25 kN the stress is below 3.5 MPa already at 20 mm, so
    // its five samples hold no interval for 3.5, 4.1 or 5.5 MPa. The 100 kN
    // stress at 70 mm, sampled before, must not lend it one: the reading finds
    // no interval and the thickness is 0, not an extrapolation off the chart.
    const AircraftData aircraft = aircraftOf({"OffOrigin", 400, 25, 100, 1.0, {{50, 0}}});
    const RigidChartData chart = rigidchartcalc(aircraft);
    ASSERT_EQ(chart.SampleCount[5], 6);
    ASSERT_GT(chart.SampleCount[4], 7);
    ASSERT_GT(rigidcalc(aircraft, kThicknessSamples[6], 10, 4), kFlexuralStrengths[4]);
    for (int s = 2; s <= 4; ++s) {
        ASSERT_LT(rigidcalc(aircraft, kThicknessSamples[1], 10, 5), kFlexuralStrengths[s]);
        EXPECT_EQ(chart.RequiredThickness[5][s][1], 0) << s;
    }
}

struct FailureCase {
    Typed typed;
    FailureKind kind;
    const char* where;  // which kind of table was read outside its bounds
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.typed.name;
}

class RigidChartCalcFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RigidChartCalcFailure, EndsTheComputation) {
    const AircraftData aircraft = aircraftOf(GetParam().typed);
    try {
        rigidchartcalc(aircraft);
        ADD_FAILURE() << "did not fail";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.what();
        EXPECT_EQ(e.detail(), GetParam().where);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidChartCalcFailure,
                         ::testing::Values(
                             // 4800 kN: 2.79 MPa at 700 mm, 2.42 at 800 mm. The reading at K = 10
                             // still finds its interval, but scaling runs the samples to 26 and
                             // writes past the 25 scaled entries.
                             FailureCase{{"MaximumStopsAt800mm", 4800, 4800, 95, 1.5, grid20()},
                                         FailureKind::IndexOutOfRange,
                                         "array index"},
                             // 6000 kN: above 2.75 MPa even at 800 mm; the reading searches past
                             // the 25 samples.
                             FailureCase{{"NeedsMoreThan800mm", 6000, 6000, 95, 1.5, grid20()},
                                         FailureKind::IndexOutOfRange,
                                         "table index"}),
                         [](const auto& c) { return std::string(c.param.typed.name); });

}  // namespace
}  // namespace pavechart
