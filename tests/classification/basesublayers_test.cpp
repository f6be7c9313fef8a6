/*
 * Checks baseSublayers, which splits a base thickness in inches over a subgrade modulus in psi
 * into sublayers, each with a thickness and a modulus. It is checked against the method's worked
 * example, on thin bases, and at the thicknesses where the sublayer count steps up, where
 * gearRepetitions must stay continuous.
 */
#include "classification/basesublayers.h"

#include <gtest/gtest.h>

#include <vector>

#include "classification/acrgear.h"
#include "classification/flexiblerating.h"
#include "classification/publishedcases.h"
#include "classification/referencepavements.h"

namespace pavechart::acr {
namespace {

constexpr double kPsiPerMpa = 145.03773773;

// The method's own example: a 27.86 in base on subgrade D.
TEST(BaseSublayers, SplitAndStiffenAsTheWorkedExample) {
    const std::vector<Sublayer> s = baseSublayers(27.86, 50 * kPsiPerMpa);
    ASSERT_EQ(s.size(), 3u);
    // The top sublayer takes the remainder: 27.86 = 7.86 + 10 + 10.
    const double thickness[] = {7.86, 10, 10};
    const double modulusMpa[] = {741, 528, 190};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s[i].thickness, thickness[i], 1e-9);
        // Moduli are converted back to MPa and must match within 0.5 MPa.
        EXPECT_NEAR(s[i].modulus / kPsiPerMpa, modulusMpa[i], 0.5);
    }
}

TEST(BaseSublayers, AThinBaseIsOneSublayer) {
    for (const double t : {2.0, 4.99, 9.0, 14.9}) {
        const std::vector<Sublayer> s = baseSublayers(t, 80 * kPsiPerMpa);
        ASSERT_EQ(s.size(), 1u) << t;
        EXPECT_DOUBLE_EQ(s[0].thickness, t);
        // A single sublayer must still be stiffer than the 80 MPa subgrade under it.
        EXPECT_GT(s[0].modulus, 80 * kPsiPerMpa);
    }
}

// Where a sublayer is added, the structure and the gear's repetitions change
// smoothly with the base: a jump there would give two roots, or none.
TEST(BaseSublayers, KeepTheResponseContinuousWhereASublayerIsAdded) {
    const AcrGear gear = acrGear(testing::b737800(), 778);
    for (const double edge : {15.0, 25.0, 35.0}) {
        for (const int category : {0, 3}) {
            const double e = subgradeModulusPsi(category);
            const double below = gearRepetitions(gear, edge - 1e-6, e);
            const double above = gearRepetitions(gear, edge + 1e-6, e);
            EXPECT_EQ(baseSublayers(edge - 1e-6, e).size() + 1,
                      baseSublayers(edge + 1e-6, e).size());
            // Repetitions just below and just above each edge must agree to 1e-5.
            EXPECT_NEAR(above / below, 1.0, 1e-5) << edge << " " << category;
            const std::vector<Sublayer> low = baseSublayers(edge - 1e-6, e);
            const std::vector<Sublayer> high = baseSublayers(edge + 1e-6, e);
            // The sublayer just below the edge has the same modulus, within 0.1 %, as the second
            // one just above it, so the added sublayer goes first.
            EXPECT_NEAR(low[0].modulus, high[1].modulus, 1e-3 * low[0].modulus);
        }
    }
}

}  // namespace
}  // namespace pavechart::acr
