#include "evaluation/origincheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "models/rigidcalc.h"
#include "typedaircraft.h"

namespace pavechart {
namespace {

using testing::aircraftOf;
using testing::Typed;

// A dual tandem typed about its centre: the chart's origin lies between the
// four tires, far from the loaded points.
const Typed kCentredDualTandem{"Centred dual tandem",
                               1837,
                               1837,
                               46,
                               1.4,
                               {{-71.1, -57.15}, {-71.1, 57.15}, {71.1, -57.15}, {71.1, 57.15}}};
// The same gear typed from its first tire.
const Typed kCornerDualTandem{
    "Corner dual tandem", 1837, 1837, 46, 1.4, {{0, 0}, {0, 114.3}, {142.2, 0}, {142.2, 114.3}}};

TEST(OriginCheck, ACentredDualTandemUnderstatesTheStressByAThird) {
    const AircraftData aircraft = aircraftOf(kCentredDualTandem);
    EXPECT_NEAR(rigidcalc(aircraft, 300, 75, 1), 2.00, 0.005);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(stressat(aircraft, aircraft.TireX[j], aircraft.TireY[j], 300, 75, 1), 3.22,
                    0.005)
            << "tire " << j;
    }

    const OriginCheck check = origincheck(aircraft);
    ASSERT_TRUE(check.thickness.has());
    // The origin never carries 2.75 MPa: the slab is the one the tire
    // nearest the centroid needs (all four are as near; the first wins).
    EXPECT_NEAR(
        stressat(aircraft, aircraft.TireX[1], aircraft.TireY[1], *check.thickness.value, 75, 1),
        2.75, 1e-3);
    ASSERT_TRUE(check.mostLoaded);
    const SlabPoint& most = check.points[*check.mostLoaded];
    EXPECT_EQ(most.name.rfind("tire ", 0), 0u) << most.name;
    EXPECT_GT(*most.stress.value, 1.3 * *check.origin.stress.value);
    EXPECT_TRUE(check.understated());
}

TEST(OriginCheck, AGearTypedFromATireHasItsMostLoadedPointAtTheOrigin) {
    const OriginCheck check = origincheck(aircraftOf(kCornerDualTandem));
    ASSERT_TRUE(check.mostLoaded);
    EXPECT_FALSE(check.understated());
    EXPECT_NEAR(*check.points[*check.mostLoaded].stress.value, *check.origin.stress.value,
                0.01 * *check.origin.stress.value);
}

// Evaluating at a point is evaluating the gear typed with that point as its
// origin.
TEST(OriginCheck, AStressAtAPointIsTheStressOfTheGearTypedAboutIt) {
    const AircraftData centred = aircraftOf(kCentredDualTandem);
    const AircraftData corner = aircraftOf(kCornerDualTandem);
    EXPECT_DOUBLE_EQ(stressat(corner, 711, 571.5, 300, 75, 1), rigidcalc(centred, 300, 75, 1));
    EXPECT_EQ(stressat(corner, 0, 0, 300, 75, 1), rigidcalc(corner, 300, 75, 1));
}

// An origin 10 m from the gear never carries 2.75 MPa. Of three tires at
// different distances from their centroid, the second is the nearest (the
// first the farthest): the slab of the check is the one it needs.
TEST(OriginCheck, AnOriginOffTheGearTakesTheSlabOfTheTireNearestTheCentroid) {
    const AircraftData aircraft =
        aircraftOf({"Off the origin", 900, 900, 95, 1.4, {{980, 0}, {1040, 20}, {1080, 0}}});
    const OriginCheck check = origincheck(aircraft);
    ASSERT_TRUE(check.thickness.has()) << check.thickness.reason;
    const double h = *check.thickness.value;
    const auto stressUnder = [&](int tire) {
        return stressat(aircraft, aircraft.TireX[tire], aircraft.TireY[tire], h, 75, 1);
    };
    EXPECT_NEAR(stressUnder(2), 2.75, 1e-3);
    // Not the slab of either other tire: each would read another stress here.
    EXPECT_GT(std::abs(stressUnder(1) - 2.75), 0.01);
    EXPECT_GT(std::abs(stressUnder(3) - 2.75), 0.01);
    ASSERT_TRUE(check.origin.stress.has());
    EXPECT_TRUE(check.understated());
}

// An outline point exactly at the origin leaves the model no direction
// there: the origin's stress fails, the slab comes from the tire, the other
// points are computed and the origin is reported as understated.
TEST(OriginCheck, AnOriginWhoseStressFailsIsUnderstated) {
    // 200 kN at 50 % on one tire at 1 MPa: an imprint scale of exactly 10, so
    // the outline's first point lies 10 unit semi-axes right of the tire.
    AircraftData aircraft = aircraftOf({"On the outline", 200, 200, 50, 1, {{-20, 0}}});
    aircraft.TireX[1] = -(21.86884 * 10.0);
    aircraft.TireY[1] = 0;
    EXPECT_THROW(rigidcalc(aircraft, 300, 75, 1), RunTimeFailure);

    const OriginCheck check = origincheck(aircraft);
    ASSERT_TRUE(check.thickness.has()) << check.thickness.reason;
    EXPECT_NEAR(stressat(aircraft, aircraft.TireX[1], 0, *check.thickness.value, 75, 1), 2.75,
                1e-3);
    EXPECT_FALSE(check.origin.stress.has());
    EXPECT_EQ(check.origin.stress.reason.rfind("the model fails: ", 0), 0u)
        << check.origin.stress.reason;
    ASSERT_TRUE(check.mostLoaded);
    EXPECT_TRUE(check.points[*check.mostLoaded].stress.has());
    EXPECT_TRUE(check.understated());
}

TEST(OriginCheck, PointsAreTiresCentroidAndMidpointsOfNeighbours) {
    const struct {
        const char* name;
        Typed gear;
        std::vector<std::string> points;
    } rows[] = {
        {"single", {"", 100, 100, 95, 1, {{10, 20}}}, {"tire 1"}},
        {"dual: centroid is the midpoint",
         {"", 100, 100, 95, 1, {{0, 0}, {0, 90}}},
         {"tire 1", "tire 2", "centroid"}},
        {"rectangle: no diagonals",
         {"", 100, 100, 95, 1, {{0, 0}, {0, 110}, {145, 0}, {145, 110}}},
         {"tire 1", "tire 2", "tire 3", "tire 4", "centroid", "midway between tires 1 and 2",
          "midway between tires 1 and 3", "midway between tires 2 and 4",
          "midway between tires 3 and 4"}},
        {"three in line: not across the middle one",
         {"", 100, 100, 95, 1, {{0, 0}, {100, 0}, {200, 0}}},
         {"tire 1", "tire 2", "tire 3", "midway between tires 1 and 2",
          "midway between tires 2 and 3"}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> names;
        for (const SlabPoint& p : checkpoints(aircraftOf(row.gear)))
            names.push_back(p.name);
        EXPECT_EQ(names, row.points) << row.name;
    }
}

}  // namespace
}  // namespace pavechart
