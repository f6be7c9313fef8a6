/*
 * Checks the three helpers that size a rigid chart's axes. modulusscale(K) gives a factor c whose
 * cube is K / 10, and its square c2; a sample thickness is multiplied by c and a stress is divided
 * by c2 to carry a reading from K = 10 over to K. thicknessscalemin turns the thinnest slab into a
 * multiple of ten at or below it, and fails with Overflow outside a sixteen-bit range.
 * thicknessscalestep picks a step in fives whose fifteen divisions above the minimum pass the
 * required thickness.
 */
#include "charts/rigid/rigidscale.h"

#include <gtest/gtest.h>

#include <ostream>

#include "numeric/failure.h"

namespace pavechart {
namespace {

TEST(ModulusScale, NinetyMPaPerMetre) {
    // K = 90: c = 9^(1/3), so the 300 mm sample moves to 624.0 mm and a
    // stress of 3.0 MPa becomes about 0.6934 MPa.
    const ModulusScale s = modulusscale(90);
    EXPECT_NEAR(s.c, 2.0801, 5e-5);
    EXPECT_NEAR(s.c2, 4.3267, 5e-5);
    EXPECT_NEAR(300 * s.c, 624.0, 0.05);
    EXPECT_NEAR(3.0 / s.c2, 0.6934, 5e-5);
}

class ModulusScaleCube : public ::testing::TestWithParam<double> {};

// The tolerance is relative to K, so large moduli are checked to the same number of significant
// digits as small ones.
TEST_P(ModulusScaleCube, CubedGivesTheModulusOverTen) {
    const double K = GetParam();
    const ModulusScale s = modulusscale(K);
    EXPECT_NEAR(s.c * s.c * s.c, K / 10, 1e-12 * K);
}

INSTANTIATE_TEST_SUITE_P(ChartModuli, ModulusScaleCube,
                         ::testing::Values(10.0, 30.0, 50.0, 70.0, 90.0, 110.0, 130.0, 150.0,
                                           170.0));

// Exact equality: at K = 10 the base-modulus thicknesses and stresses must come through unchanged.
TEST(ModulusScale, TenIsTheIdentity) {
    const ModulusScale s = modulusscale(10);
    EXPECT_EQ(s.c, 1.0);
    EXPECT_EQ(s.c2, 1.0);
}

TEST(ModulusScaleFailure, NegativeModulusHasNoRealRoot) {
    // Reaching the next line means no exception was thrown; a RunTimeFailure of another kind fails
    // the expectation below.
    try {
        modulusscale(-10);
        ADD_FAILURE() << "did not fail";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::InvalidArgument);
    }
}

struct MinCase {
    const char* name;
    double thinnest;
    double minimum;
};

void PrintTo(const MinCase& c, std::ostream* os) {
    *os << c.name;
}

class ThicknessScaleMin : public ::testing::TestWithParam<MinCase> {};

// In the cases below, 264.7 becomes 260 and 230.001 stays at 230, but 230 exactly drops to 220, so
// a value lying on an odd ten is not its own minimum.
TEST_P(ThicknessScaleMin, TensBelowTheThinnestSlab) {
    EXPECT_EQ(thicknessscalemin(GetParam().thinnest), GetParam().minimum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThicknessScaleMin,
    ::testing::Values(MinCase{"RoundsDown", 264.7, 260}, MinCase{"HalfwayRoundsDown", 235, 230},
                      MinCase{"OddTensDropByTen", 230, 220}, MinCase{"EvenTensStay", 240, 240},
                      MinCase{"JustAboveOddTens", 230.001, 230}, MinCase{"Zero", 0, 0},
                      MinCase{"LargestThatFitsSixteenBits", 32770, 32760}),
    [](const auto& c) { return c.param.name; });

TEST(ThicknessScaleMinFailure, SixteenBitOverflowIsAFailure) {
    // 32790 mm rounds to 3278 tens, whose product with 10 leaves the range;
    // 1e6 mm does not even round into it.
    for (const double thinnest : {32790.0, 1e6, -1e6}) {
        try {
            thicknessscalemin(thinnest);
            ADD_FAILURE() << thinnest << " did not fail";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), FailureKind::Overflow) << thinnest;
        }
    }
}

struct StepCase {
    const char* name;
    double minimum;
    double required;
    int step;
    double maximum;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class ThicknessScaleStep : public ::testing::TestWithParam<StepCase> {};

// For minimum 260 and required 489.2, step 15 ends at 260 + 15 × 15 = 485, which is not above, so
// step 20 is chosen with maximum 560.
TEST_P(ThicknessScaleStep, FirstStepWhoseFifteenDivisionsReachAbove) {
    const StepCase& c = GetParam();
    const ThicknessScale s = thicknessscalestep(c.minimum, c.required);
    EXPECT_EQ(s.step, c.step);
    EXPECT_EQ(s.maximum, c.maximum);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThicknessScaleStep,
                         ::testing::Values(StepCase{"Required489", 260, 489.2, 20, 560},
                                           StepCase{"ExactlyReachedDoesNotCount", 260, 485, 20,
                                                    560},
                                           StepCase{"JustBelowAStep", 260, 484.9, 15, 485},
                                           StepCase{"SmallestStep", 260, 100, 5, 335},
                                           StepCase{"LargestStep", 0, 1499.9, 100, 1500},
                                           StepCase{"NoneFits", 0, 1500, 105, 0},
                                           StepCase{"NegativeMinimum", -10, 60, 5, 65}),
                         [](const auto& c) { return c.param.name; });

}  // namespace
}  // namespace pavechart
