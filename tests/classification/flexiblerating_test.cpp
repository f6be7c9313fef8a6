#include "classification/flexiblerating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "classification/acrgear.h"
#include "classification/publishedcases.h"
#include "classification/referencepavements.h"

namespace pavechart::acr {
namespace {

// A dual tandem whose axles are `spacing` in apart, without a second leg.
AcrGear dualTandem(double spacing) {
    return acrGear(testing::gearInInches(47.5, 1.4, {{0, 0}, {0, 44}, {spacing, 0}, {spacing, 44}}),
                   1800);
}

// As the axles of a tandem move apart, the one strain peak under the gear
// splits in two. The valley between them takes back what the two peaks count
// twice, so the repetitions grow smoothly through the split (counting both
// peaks alone would halve them there), and halve once the axles act apart.
TEST(GearRepetitions, GrowSmoothlyAsTandemAxlesSplitTheirPeak) {
    const double subgrade = subgradeModulusPsi(3);
    const double base = 25;
    auto logN = [&](double spacing) {
        return std::log(gearRepetitions(dualTandem(spacing), base, subgrade));
    };
    double before = logN(20);
    double rise = logN(22) - before;
    before += rise;
    for (double spacing = 24; spacing <= 90; spacing += 2) {
        const double now = logN(spacing);
        EXPECT_GT(now, before) << spacing << " in";
        EXPECT_NEAR(now - before, rise, 0.25) << spacing << " in";
        rise = now - before;
        before = now;
    }
    // The same four wheels on one axle, two of them far across: one peak.
    const AcrGear oneAxle =
        acrGear(testing::gearInInches(47.5, 1.4, {{0, 0}, {0, 44}, {0, 400}, {0, 444}}), 1800);
    EXPECT_NEAR(
        gearRepetitions(dualTandem(400), base, subgrade) / gearRepetitions(oneAxle, base, subgrade),
        0.5, 0.005);
}

}  // namespace
}  // namespace pavechart::acr
