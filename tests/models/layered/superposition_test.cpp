#include "models/layered/superposition.h"

#include <gtest/gtest.h>

#include <vector>

namespace pavechart::layered {
namespace {

// A load straight along x pushes its radial stress into x, its tangential
// into y; along y the other way round; on a diagonal the difference turns
// into shear. A load centred on the point adds its radial stress to both.
TEST(Superpose, TurnsRadialAndTangentialIntoXAndY) {
    const std::vector<HorizontalContribution> alongX{{5, 0, 3, 1}};
    const HorizontalStress x = superpose(alongX);
    EXPECT_DOUBLE_EQ(x.sigmaX, 3);
    EXPECT_DOUBLE_EQ(x.sigmaY, 1);
    EXPECT_DOUBLE_EQ(x.tauXY, 0);
    const std::vector<HorizontalContribution> alongY{{0, -5, 3, 1}};
    EXPECT_DOUBLE_EQ(superpose(alongY).sigmaX, 1);
    EXPECT_DOUBLE_EQ(superpose(alongY).sigmaY, 3);
    const std::vector<HorizontalContribution> diagonal{{2, 2, 3, 1}};
    const HorizontalStress d = superpose(diagonal);
    EXPECT_DOUBLE_EQ(d.sigmaX, 2);
    EXPECT_DOUBLE_EQ(d.tauXY, 1);
    // The principal stress of one load is its radial stress, whatever the direction.
    EXPECT_DOUBLE_EQ(d.maxPrincipal(), 3);
    const std::vector<HorizontalContribution> centred{{0, 0, 4, 4}, {0, 7, 2, -1}};
    const HorizontalStress c = superpose(centred);
    EXPECT_DOUBLE_EQ(c.sigmaX, 3);
    EXPECT_DOUBLE_EQ(c.sigmaY, 6);
    EXPECT_DOUBLE_EQ(c.maxPrincipal(), 6);
}

}  // namespace
}  // namespace pavechart::layered
