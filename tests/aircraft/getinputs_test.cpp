/*
 * Tests getinputs against box texts. The tests check units, with centimetres read as millimetres.
 * They check the derived tire load, clear spacing and largest tire distance on worked gears. They
 * also cover fractional tire counts, tire entries kept from an earlier run, and the failure kind
 * each bad input ends with.
 */
#include "aircraft/getinputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/inputboxes.h"
#include "aircrafttexts.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::aircraftTexts;

// Each call starts from a default AircraftData, so nothing from an earlier run leaks in, unlike
// the test at the end that reuses one.
AircraftData read(const InputTexts& texts) {
    AircraftData a;
    getinputs(a, texts);
    return a;
}

TEST(GetInputs, ReadsTheBoxesInTheirUnits) {
    const AircraftData a = read(aircraftTexts(" Example 1 ", "400", "250", "95", "1.2", "2",
                                              {{"12.5", "-3"}, {"abc", ""}}));
    EXPECT_EQ(a.AircraftName, " Example 1 ");  // exactly as typed
    EXPECT_EQ(a.Weight[1], 400);
    EXPECT_EQ(a.Weight[5], 250);
    EXPECT_EQ(a.PctMainGear, 95);
    EXPECT_EQ(a.TirePressure, 1.2);
    EXPECT_EQ(a.NumTires, 2);
    EXPECT_EQ(a.TireX[1], 125);  // cm to mm
    EXPECT_EQ(a.TireY[1], -30);
    // Per the input-box rule, non-numeric and empty texts read 0.
    EXPECT_EQ(a.TireX[2], 0);  // "abc" and "" read 0
    EXPECT_EQ(a.TireY[2], 0);
}

TEST(GetInputs, OneTire) {
    const AircraftData a =
        read(aircraftTexts("One", "200", "100", "95", "1.5", "1", {{"30", "40"}}));
    EXPECT_EQ(a.MaxTireDistance, 0);
    EXPECT_EQ(a.ClearSpacing[1], 0);
    // Expected load is weight × 10 × percent ÷ count: 200 × 10 × 95 ÷ 1.
    EXPECT_DOUBLE_EQ(a.TireLoad[1], 200 * 10 * 95.0);
}

// Gears of the worked examples: two tires in tandem, side by side, and a
// rectangle of four whose first pairs are equally close.
struct GearCase {
    const char* name;
    InputTexts texts;
    double tireLoad;
    double clearSpacing;
    double maxTireDistance;
};

class GetInputsGear : public ::testing::TestWithParam<GearCase> {};

TEST_P(GetInputsGear, DerivesTheGeometryAtTheMaximumWeight) {
    const GearCase& c = GetParam();
    const AircraftData a = read(c.texts);
    EXPECT_DOUBLE_EQ(a.TireLoad[1], c.tireLoad);
    EXPECT_NEAR(a.ClearSpacing[1], c.clearSpacing, 1e-9);
    EXPECT_NEAR(a.MaxTireDistance, c.maxTireDistance, 1e-9);
}

// Tandem: 400 × 10 × 95 ÷ 2 = 190000, and 1000 − 0.8298 × √(190000 ÷ 1.2) ≈ 1000 − 330.2 = 669.8.
// Side by side uses 1.383 instead, ≈ 449.7. In the rectangle the closest pair is the 1100 mm
// side-by-side one, and the largest distance is the diagonal.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GetInputsGear,
    ::testing::Values(
        GearCase{"Tandem",
                 aircraftTexts("T", "400", "400", "95", "1.2", "2", {{"0", "0"}, {"0", "100"}}),
                 190000, 1000 - 0.8298 * std::sqrt(190000 / 1.2), 1000},
        GearCase{"SideBySide",
                 aircraftTexts("S", "400", "400", "95", "1.2", "2", {{"0", "0"}, {"100", "0"}}),
                 190000, 1000 - 1.383 * std::sqrt(190000 / 1.2), 1000},
        GearCase{"Rectangle",
                 aircraftTexts("R", "800", "800", "95", "1.4", "4",
                               {{"0", "0"}, {"110", "0"}, {"0", "145"}, {"110", "145"}}),
                 800 * 10 * 95.0 / 4, 1100 - 1.383 * std::sqrt(800 * 10 * 95.0 / 4 / 1.4),
                 std::sqrt(1100.0 * 1100 + 1450.0 * 1450)}),
    [](const auto& row) { return std::string(row.param.name); });

// The same two gears checked against their values rounded to one decimal, 669.8 and 449.7.
TEST(GetInputs, WorkedClearSpacingsToTheDigitsGiven) {
    EXPECT_NEAR(read(aircraftTexts("", "400", "", "95", "1.2", "2", {{"0", "0"}, {"0", "100"}}))
                    .ClearSpacing[1],
                669.8, 0.05);
    EXPECT_NEAR(read(aircraftTexts("", "400", "", "95", "1.2", "2", {{"0", "0"}, {"100", "0"}}))
                    .ClearSpacing[1],
                449.7, 0.05);
}

TEST(GetInputs, FractionalCountReadsOneTireMoreThanItUses) {
    // 2.5 reads tires 1 to 3, but the centroid and the pairs use round(2.5) = 2.
    const AircraftData a = read(
        aircraftTexts("", "100", "", "100", "1", "2.5", {{"0", "0"}, {"0", "50"}, {"0", "20"}}));
    EXPECT_EQ(a.TireY[3], 200);
    // Centroid (0, 500 / 2.5 = 200): tire 1 lies 200 away, tire 2 300; tire 1 is
    // the reference and the farthest of tires 1 and 2 is 500 from it.
    EXPECT_EQ(a.MaxTireDistance, 500);
    // Tires 1 and 3 would be closest, but only the pair 1-2 is compared.
    EXPECT_NEAR(a.ClearSpacing[1], 500 - 0.8298 * std::sqrt(100 * 10 * 100 / 2.5), 1e-9);
}

// The expected spacing shows no pair was measured: the value stays at 1e8 less the contact term.
// That term divides by the unrounded count of 1.5.
TEST(GetInputs, CountOfOneAndAHalfComparesNoPair) {
    const AircraftData a =
        read(aircraftTexts("", "100", "", "100", "1", "1.5", {{"0", "0"}, {"0", "30"}}));
    EXPECT_EQ(a.TireY[2], 300);  // read and in the centroid, but in no pair
    EXPECT_NEAR(a.ClearSpacing[1], 1e8 - 0.8298 * std::sqrt(100 * 10 * 100 / 1.5), 1e-6);
}

// The second run reads only tire 1, so tire 3 keeps the 5 and 6 cm of the first run, now 50 and 60
// mm.
TEST(GetInputs, TireEntriesOfAnEarlierRunAreKept) {
    AircraftData a;
    getinputs(a,
              aircraftTexts("", "100", "", "100", "1", "3", {{"1", "2"}, {"3", "4"}, {"5", "6"}}));
    getinputs(a, aircraftTexts("", "100", "", "100", "1", "1", {{"7", "8"}}));
    EXPECT_EQ(a.TireX[1], 70);
    EXPECT_EQ(a.TireX[3], 50);
    EXPECT_EQ(a.TireY[3], 60);
}

TEST(GetInputs, CountOf20Point4ReadsAndUsesAllTwentyTires) {
    InputTexts texts = aircraftTexts("", "100", "", "100", "1", "20.4", {});
    for (int box = inputbox::tireX(1); box <= kInputBoxCount; ++box)
        texts[box] = std::to_string(box);
    const AircraftData a = read(texts);
    EXPECT_EQ(a.TireX[20], 450);
    EXPECT_EQ(a.TireY[20], 460);
}

struct FailureCase {
    const char* name;
    InputTexts texts;
    FailureKind kind;
};

class GetInputsFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GetInputsFailure, EndsWithTheRunTimeFailure) {
    AircraftData a;
    try {
        getinputs(a, GetParam().texts);
        // FAIL() records a failure and returns when getinputs ends without throwing.
        FAIL() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << e.what();
    }
}

// A zero or empty count divides by zero. Tire 21 exceeds the 20-entry arrays. 40000 leaves the
// 16-bit range. Zero pressure divides in the two-tire contact term. A negative weight gives a
// negative square-root argument. 1E308 cm overflows when made millimetres. 1E309 already overflows
// when its text is read.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetInputsFailure,
    ::testing::Values(
        FailureCase{"NoTires", aircraftTexts("", "100", "", "100", "1", "0", {}),
                    FailureKind::DivisionByZero},
        FailureCase{"EmptyCount", aircraftTexts("", "100", "", "100", "1", "", {}),
                    FailureKind::DivisionByZero},
        FailureCase{"TwentyOneTires", aircraftTexts("", "100", "", "100", "1", "21", {}),
                    FailureKind::IndexOutOfRange},
        FailureCase{"CountBeyond16Bits", aircraftTexts("", "100", "", "100", "1", "40000", {}),
                    FailureKind::Overflow},
        FailureCase{"NoPressureTwoTires",
                    aircraftTexts("", "100", "", "100", "0", "2", {{"0", "0"}, {"0", "100"}}),
                    FailureKind::DivisionByZero},
        FailureCase{"NegativeContactArea",
                    aircraftTexts("", "-100", "", "100", "1", "2", {{"0", "0"}, {"0", "100"}}),
                    FailureKind::InvalidArgument},
        FailureCase{"CoordinateBeyondDoubles",
                    aircraftTexts("", "100", "", "100", "1", "1", {{"1E308", "0"}}),
                    FailureKind::Overflow},
        FailureCase{"WeightBeyondDoubles",
                    aircraftTexts("", "1E309", "", "100", "1", "1", {{"0", "0"}}),
                    FailureKind::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GetInputs, NoPressureWithOneTireIsNoFailure) {
    // The contact term only enters the clear spacing of two or more tires.
    EXPECT_NO_THROW(read(aircraftTexts("", "100", "", "100", "0", "1", {{"0", "0"}})));
}

TEST(GetInputs, FieldsBeforeTheFailingStepKeepTheirNewValues) {
    AircraftData a;
    a.MaxTireDistance = 123;
    // The count of 0 fails after the name and tire 1 were stored.
    EXPECT_THROW(getinputs(a, aircraftTexts("New", "300", "200", "90", "1", "0", {{"5", "6"}})),
                 RunTimeFailure);
    EXPECT_EQ(a.AircraftName, "New");
    EXPECT_EQ(a.TireX[1], 50);
    EXPECT_EQ(a.MaxTireDistance, 123);  // its step was not reached
}

}  // namespace
}  // namespace pavechart
