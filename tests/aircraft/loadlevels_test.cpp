/*
 * Checks that loadlevels spreads the maximum and minimum weights over five load levels. It also
 * checks each level's tire load and clear spacing, and that bad records end in a RunTimeFailure of
 * the right kind. Most cases go through levels(), which reads the input texts with getinputs
 * first, so loadlevels sees what the input window would give it. The failure cases build the
 * record by hand to reach values the count check refuses. Levels are indexed 1 to 5, with 1
 * holding the maximum weight.
 */
#include "aircraft/loadlevels.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "aircraft/getinputs.h"
#include "aircrafttexts.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::aircraftTexts;

// getinputs must run first: it fills the fields loadlevels reads and already sets level 1, which
// loadlevels then recomputes (see LevelOneRestartsItsYDifference).
AircraftData levels(const InputTexts& texts) {
    AircraftData a;
    getinputs(a, texts);
    loadlevels(a);
    return a;
}

struct WeightCase {
    const char* name;
    const char* maximum;
    const char* minimum;
    // Expected Weight[1] to Weight[5], maximum first.
    std::array<double, 5> weights;
};

class LoadLevelWeights : public ::testing::TestWithParam<WeightCase> {};

TEST_P(LoadLevelWeights, SpreadsFiveOperatingWeights) {
    const WeightCase& c = GetParam();
    const AircraftData a =
        levels(aircraftTexts("", c.maximum, c.minimum, "95", "1.3", "1", {{"0", "0"}}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(a.Weight[i], c.weights[i - 1]) << "level " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLevelWeights,
    ::testing::Values(
        WeightCase{"Equal", "1000", "1000", {1000, 1000, 1000, 1000, 1000}},
        WeightCase{"StepBelowFiveUnrounded", "1000", "990", {1000, 997.5, 995, 992.5, 990}},
        WeightCase{"UnitFiveHalfToEven", "1000", "975", {1000, 990, 985, 980, 975}},
        WeightCase{"UnitTwentyFive", "350", "200", {350, 300, 275, 225, 200}},
        WeightCase{"MinimumRecomputed", "3000", "1010", {3000, 2500, 2000, 1500, 1000}},
        WeightCase{"UnitTen", "300", "220", {300, 280, 260, 240, 220}},
        WeightCase{"MinimumAboveMaximum", "500", "700", {500, 550, 600, 650, 700}},
        WeightCase{"NegativeTruncatesTowardZero", "-100", "-210", {-100, -125, -150, -175, -200}}),
    [](const auto& row) { return std::string(row.param.name); });

struct SpacingCase {
    const char* name;
    InputTexts texts;
    double centreDistance;  // closest pair, mm
    double factor;          // 0.8298 with a y difference, 1.383 without
};

class LoadLevelSpacing : public ::testing::TestWithParam<SpacingCase> {};

// Rebuilds each level's tire load from weight times 10 times main-gear percent over tire count.
// The clear spacing is then the closest pair's centre distance less the square root of load over
// pressure times the factor, with one pair and one factor for all five levels.
TEST_P(LoadLevelSpacing, EveryLevelSharesThePairAndItsFactor) {
    const SpacingCase& c = GetParam();
    const AircraftData a = levels(c.texts);
    for (int i = 1; i <= 5; ++i) {
        const double load = a.Weight[i] * 10 * a.PctMainGear / a.NumTires;
        EXPECT_DOUBLE_EQ(a.TireLoad[i], load) << "level " << i;
        EXPECT_DOUBLE_EQ(a.ClearSpacing[i],
                         c.centreDistance - std::sqrt(load / a.TirePressure) * c.factor)
            << "level " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gears, LoadLevelSpacing,
    ::testing::Values(
        SpacingCase{"SideBySide",
                    aircraftTexts("", "400", "200", "95", "1.2", "2", {{"0", "0"}, {"100", "0"}}),
                    1000, 1.383},
        SpacingCase{"Tandem",
                    aircraftTexts("", "400", "200", "95", "1.2", "2", {{"0", "0"}, {"0", "100"}}),
                    1000, 0.8298},
        SpacingCase{"SquareFirstPairSideBySide",
                    aircraftTexts("", "800", "400", "95", "1.4", "4",
                                  {{"0", "0"}, {"90", "0"}, {"0", "90"}, {"90", "90"}}),
                    900, 1.383},
        SpacingCase{"NoPairCompared",
                    aircraftTexts("", "400", "200", "95", "1.2", "1.5", {{"0", "0"}, {"0", "0"}}),
                    1e8, 0.8298}),
    [](const auto& row) { return std::string(row.param.name); });

// A single tire has no neighbour, so every level's clear spacing stays 0.
TEST(LoadLevels, OneTireHasNoClearSpacing) {
    const AircraftData a = levels(aircraftTexts("", "400", "200", "95", "1.2", "1", {{"0", "0"}}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(a.ClearSpacing[i], 0);
}

TEST(LoadLevels, LevelOneRestartsItsYDifference) {
    // Two tires on one spot, count 1.5: no pair is compared. The reference-tire
    // search ended at distance 0, so the maximum-weight spacing of the input
    // read used the side-by-side factor; the load levels start from 10000.
    AircraftData a;
    getinputs(a, aircraftTexts("", "400", "200", "95", "1.2", "1.5", {{"0", "0"}, {"0", "0"}}));
    // One contact term serves both checks: level 1 keeps its weight and load, and only the factor
    // changes.
    const double contact = std::sqrt(a.TireLoad[1] / 1.2);
    EXPECT_DOUBLE_EQ(a.ClearSpacing[1], 1e8 - contact * 1.383);
    loadlevels(a);
    EXPECT_DOUBLE_EQ(a.ClearSpacing[1], 1e8 - contact * 0.8298);
}

struct LevelFailure {
    const char* name;
    AircraftData aircraft;
    FailureKind kind;
};

// Builds a record without getinputs, to reach values such as a tire count of 0 or 70000 that the
// count check refuses; TireX[2] gives a second tire an x of 1000.
AircraftData record(double maximum, double minimum, double pressure, double count) {
    AircraftData a;
    a.Weight[1] = maximum;
    a.Weight[5] = minimum;
    a.PctMainGear = 95;
    a.TirePressure = pressure;
    a.NumTires = count;
    a.TireX[2] = 1000;
    return a;
}

class LoadLevelsFailure : public ::testing::TestWithParam<LevelFailure> {};

// Passes only if loadlevels throws a RunTimeFailure of the listed kind; returning normally fails.
TEST_P(LoadLevelsFailure, EndsWithTheRunTimeFailure) {
    AircraftData a = GetParam().aircraft;
    try {
        loadlevels(a);
        FAIL() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.what();
    }
}

// A zero tire count or pressure is a division by zero. Negative weights give a negative load,
// whose square root is an invalid argument. 1e10 does not fit 32 bits, and 70000 tires do not fit
// 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLevelsFailure,
    ::testing::Values(
        LevelFailure{"NoTires", record(400, 200, 1.2, 0), FailureKind::DivisionByZero},
        LevelFailure{"NoPressure", record(400, 200, 0, 2), FailureKind::DivisionByZero},
        LevelFailure{"NegativeLoad", record(-400, -800, 1.2, 2), FailureKind::InvalidArgument},
        LevelFailure{"WeightBeyond32Bits", record(1e10, 0, 1.2, 1), FailureKind::Overflow},
        LevelFailure{"CountBeyond16Bits", record(400, 200, 1.2, 70000), FailureKind::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pavechart
