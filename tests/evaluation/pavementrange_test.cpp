/*
 * Tests the limits inside which an entered pavement is accepted for evaluation. Parametrized
 * suites tie those limits to the charts: values read off a chart's samples must fall inside them,
 * and slabs at either end of a modulus's slab range must give a positive stress that is lower at
 * the thicker end. Fixed tests pin the limit values. A table then checks which value
 * flexiblePavementProblem or rigidPavementProblem refuses first, and the exact sentence each
 * gives.
 */
#include "evaluation/pavementrange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "charts/flexible/flexchartcalc.h"
#include "charts/rigid/rigidchartcalc.h"
#include "models/rigidcalc.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::kDual;
using testing::kDualTandem;
using testing::kSingle;
using testing::Typed;

// Neither infinity nor NaN counts as a value on a scale: in the rows below both get the "must be a
// number" sentence, not a range sentence.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Listed in the ChartOfAircraft set but left out of the ChartReadFromSamples set below.
const Typed kGrid{"Grid", 4000, 2200, 90, 1.2, testing::grid20()};

// Tests on the derived fixture run only with that fixture's own instantiation, so kGrid reaches
// the stress test but not the drawing test.
class ChartOfAircraft : public ::testing::TestWithParam<Typed> {};

INSTANTIATE_TEST_SUITE_P(Gears, ChartOfAircraft,
                         ::testing::Values(kSingle, kDual, kDualTandem, kGrid));

// Every value a chart reads off its samples lies in the ranges, so such a
// pavement read off a chart is never refused. (The grid's thinnest slab on
// the stiffest subgrade is extrapolated below the samples: not in this set.)
class ChartReadFromSamples : public ChartOfAircraft {};

INSTANTIATE_TEST_SUITE_P(Gears, ChartReadFromSamples,
                         ::testing::Values(kSingle, kDual, kDualTandem));

// Each end of a range is checked against the chart value that can reach it: the low strength
// against Smin, the high strength against Smax, the low thickness against t0 and the high
// thickness against tneed.
TEST_P(ChartReadFromSamples, DrawsOnlyInsideTheRanges) {
    const AircraftData aircraft = aircraftOf(GetParam());
    const FlexChartData flex = flexchartcalc(aircraft);
    EXPECT_LE(flexStrengthRange().low, flex.Smin);
    EXPECT_GE(flexStrengthRange().high, flex.Smax);
    EXPECT_LE(flexThicknessRange().low, flex.t0);
    EXPECT_GE(flexThicknessRange().high, flex.tneed);

    const RigidChartData rigid = rigidchartcalc(aircraft);
    for (int m = 1; m <= kModulusValues.size(); ++m) {
        const double modulus = kModulusValues[m];
        EXPECT_LE(rigidModulusRange().low, modulus);
        EXPECT_GE(rigidModulusRange().high, modulus);
        // The slab range depends on the modulus, so every drawn thickness in this column is
        // checked against the range for this column's K.
        const ValueRange slabs = rigidThicknessRange(modulus);
        for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
            const double drawn = rigid.RequiredThickness[1][s][m];
            EXPECT_LE(slabs.low, drawn) << "K = " << modulus;
            EXPECT_GE(slabs.high, drawn) << "K = " << modulus;
        }
    }
}

// On every modulus the range keeps the slab model where its stress falls
// with the thickness and stays above 0; just below the range on the weakest
// subgrade it no longer falls.
TEST_P(ChartOfAircraft, SlabsInRangeHaveAFallingPositiveStress) {
    const AircraftData aircraft = aircraftOf(GetParam());
    for (int m = 1; m <= kModulusValues.size(); ++m) {
        const double modulus = kModulusValues[m];
        const ValueRange slabs = rigidThicknessRange(modulus);
        // Only the two ends of the range are compared: the thinnest slab must read a higher stress
        // than the thickest, and the thickest must still read above 0.
        const double thinnest = rigidcalc(aircraft, slabs.low, modulus, 1);
        const double thickest = rigidcalc(aircraft, slabs.high, modulus, 1);
        EXPECT_GT(thickest, 0) << "K = " << modulus;
        EXPECT_GT(thinnest, thickest) << "K = " << modulus;
    }
}

// The flexible limits take no input; the rigid slab limits are read per modulus.
TEST(PavementRange, ComesFromTheChartsScalesAndSlabs) {
    EXPECT_EQ(flexStrengthRange().low, 10);
    EXPECT_EQ(flexStrengthRange().high, 350);
    EXPECT_EQ(flexThicknessRange().low, 0);
    EXPECT_EQ(flexThicknessRange().high, 3900);
    EXPECT_EQ(rigidModulusRange().low, 10);
    EXPECT_EQ(rigidModulusRange().high, 170);
    // Upper slab ends grow with K while the lower end can stay put. K = 75 and K = 80 both start
    // at 40 mm but end at 1565 and 1600 mm. The K = 75 row is the range quoted in the "slab in
    // metres" sentence below.
    const struct {
        double modulus;
        double low;
        double high;
    } slabs[] = {{10, 20, 800}, {80, 40, 1600}, {75, 40, 1565}, {170, 52, 2057}};
    for (const auto& row : slabs) {
        EXPECT_EQ(rigidThicknessRange(row.modulus).low, row.low) << "K = " << row.modulus;
        EXPECT_EQ(rigidThicknessRange(row.modulus).high, row.high) << "K = " << row.modulus;
    }
}

// first holds the subgrade bearing strength in kN for a flexible row and the bearing modulus in
// MPa/m for a rigid one; sentence is empty for an accepted row.
struct ProblemRow {
    const char* name;
    bool flexible;
    double first;
    double thickness;
    std::optional<PavementValue> atFault;  // none: the pavement is accepted
    const char* sentence;
};

TEST(PavementRange, RefusesEachValueOutsideItsRangeByName) {
    // Ends are inclusive on every scale. A zero, negative, infinite or NaN value gets the "must be
    // a number" sentence; a positive finite value off its scale, even 1e-308, gets the range
    // sentence. A flexible thickness of 0 is accepted, a rigid slab of 0 is not. The first value
    // is judged before the thickness, so a row wrong in both names only the first. A slab is
    // judged against its own modulus: 51 mm fails on K = 170, whose slabs start at 52 mm.
    const ProblemRow rows[] = {
        {"flexible in range", true, 50, 300, std::nullopt, ""},
        {"flexible at both ends", true, 10, 0, std::nullopt, ""},
        {"flexible at the upper ends", true, 350, 3900, std::nullopt, ""},
        {"strength below the scales", true, 9.99, 300, PavementValue::First,
         "the subgrade bearing strength 9.99 kN is outside the range the flexible chart covers, "
         "10 to 350 kN"},
        {"strength next to nothing", true, 1e-308, 300, PavementValue::First,
         "the subgrade bearing strength 1e-308 kN is outside the range the flexible chart "
         "covers, 10 to 350 kN"},
        {"strength above the scales", true, 350.01, 300, PavementValue::First,
         "the subgrade bearing strength 350.01 kN is outside the range the flexible chart "
         "covers, 10 to 350 kN"},
        {"zero strength", true, 0, 300, PavementValue::First,
         "the subgrade bearing strength must be a number above 0 kN"},
        {"strength not a number", true, kNaN, 300, PavementValue::First,
         "the subgrade bearing strength must be a number above 0 kN"},
        {"strength checked before the thickness", true, 5, -1, PavementValue::First,
         "the subgrade bearing strength 5 kN is outside the range the flexible chart covers, "
         "10 to 350 kN"},
        {"negative thickness", true, 50, -1, PavementValue::Thickness,
         "the pavement thickness must be a number of 0 mm or more"},
        {"infinite thickness", true, 50, kInf, PavementValue::Thickness,
         "the pavement thickness must be a number of 0 mm or more"},
        {"thickness past the scan", true, 50, 3900.5, PavementValue::Thickness,
         "the pavement thickness 3900.5 mm is outside the range the flexible chart covers, "
         "0 to 3900 mm"},
        {"rigid in range", false, 75, 300, std::nullopt, ""},
        {"rigid at the ends", false, 10, 20, std::nullopt, ""},
        {"rigid at the upper ends", false, 170, 2057, std::nullopt, ""},
        {"slab in metres", false, 75, 0.35, PavementValue::Thickness,
         "the slab thickness 0.35 mm is outside the range the rigid chart covers, 40 to 1565 mm "
         "on K = 75 MPa/m"},
        {"slab thinner than the modulus's thinnest", false, 170, 51, PavementValue::Thickness,
         "the slab thickness 51 mm is outside the range the rigid chart covers, 52 to 2057 mm on "
         "K = 170 MPa/m"},
        {"slab thicker than the weakest subgrade's", false, 10, 801, PavementValue::Thickness,
         "the slab thickness 801 mm is outside the range the rigid chart covers, 20 to 800 mm on "
         "K = 10 MPa/m"},
        {"zero slab", false, 75, 0, PavementValue::Thickness,
         "the slab thickness must be a number above 0 mm"},
        {"modulus below the scale", false, 9.5, 300, PavementValue::First,
         "the bearing modulus 9.5 MPa/m is outside the range the rigid chart covers, 10 to 170 "
         "MPa/m"},
        {"modulus above the scale", false, 171, 300, PavementValue::First,
         "the bearing modulus 171 MPa/m is outside the range the rigid chart covers, 10 to 170 "
         "MPa/m"},
        {"infinite modulus", false, kInf, 300, PavementValue::First,
         "the bearing modulus must be a number above 0 MPa/m"},
        {"negative modulus", false, -75, 300, PavementValue::First,
         "the bearing modulus must be a number above 0 MPa/m"},
    };
    for (const ProblemRow& row : rows) {
        const std::optional<PavementProblem> problem =
            row.flexible ? flexiblePavementProblem(row.first, row.thickness)
                         : rigidPavementProblem(row.first, row.thickness);
        // Presence is asserted first, printing the sentence or "accepted" on a mismatch, because
        // the lines below dereference atFault and need a refused row.
        ASSERT_EQ(problem.has_value(), row.atFault.has_value())
            << row.name << ": " << (problem ? problem->sentence : "accepted");
        if (!problem) continue;
        EXPECT_EQ(problem->value, *row.atFault) << row.name;
        EXPECT_EQ(problem->sentence, row.sentence) << row.name;
    }
}

}  // namespace
}  // namespace pavechart
