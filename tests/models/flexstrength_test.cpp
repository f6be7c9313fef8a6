#include "models/flexstrength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "common/tablerows.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::CaseName;

// An aircraft at load level 1 as flexstrength sees it.
struct Gear {
    double numTires;
    double tireLoad;      // N
    double pressure;      // MPa
    double clearSpacing;  // mm
    double maxDistance;   // mm
};

AircraftData makeAircraft(const Gear& gear, int level = 1) {
    AircraftData aircraft;
    aircraft.NumTires = gear.numTires;
    aircraft.TirePressure = gear.pressure;
    aircraft.TireLoad[level] = gear.tireLoad;
    aircraft.ClearSpacing[level] = gear.clearSpacing;
    aircraft.MaxTireDistance = gear.maxDistance;
    return aircraft;
}

constexpr Gear kOneTire{1, 200000, 1.5, 0, 0};
constexpr Gear kTwoTires{2, 150000, 1.2, 400, 700};

// The worked aircraft, to the digits published for them.
struct StrengthCase {
    const char* name;
    Gear gear;
    double t;
    double strength;
};

class FlexStrengthWorked : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(FlexStrengthWorked, GivesThePublishedStrength) {
    const StrengthCase& c = GetParam();
    EXPECT_NEAR(flexstrength(makeAircraft(c.gear), c.t, 1), c.strength, 0.005) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FlexStrengthWorked,
    ::testing::Values(StrengthCase{"OneTireSurface", kOneTire, 0, 422.14},
                      StrengthCase{"OneTire1000", kOneTire, 1000, 48.34},
                      StrengthCase{"TwoTiresSurface", kTwoTires, 0, 328.72},
                      StrengthCase{"TwoTiresStillOneTireLoad", kTwoTires, 200, 211.03},
                      StrengthCase{"TwoTiresBetween", kTwoTires, 1000, 69.64},
                      StrengthCase{"TwoTiresWholeGearReached", kTwoTires, 1400, 39.84},
                      StrengthCase{"TwoTiresWholeGear", kTwoTires, 2000, 14.29}),
    CaseName());

// S = 10^(-t/f) P e, so S(0) = P e and f = -t / log10(S(t) / S(0)).
double singleWheelFactor(const AircraftData& aircraft, double load) {
    return flexstrength(aircraft, 0, 1) / load;
}
double depthDivisor(const AircraftData& aircraft, double t) {
    return -t / std::log10(flexstrength(aircraft, t, 1) / flexstrength(aircraft, 0, 1));
}

TEST(FlexStrengthParts, OneTireExampleFactorAndDivisor) {
    const AircraftData aircraft = makeAircraft(kOneTire);
    EXPECT_NEAR(singleWheelFactor(aircraft, kOneTire.tireLoad), 0.00211068, 5e-9);
    EXPECT_NEAR(depthDivisor(aircraft, 1000), 1062.50, 0.005);
}

// The divisor switches from the polynomial to the logarithm strictly above
// 200000 mm^2; the two forms differ there by about 0.85.
struct BoundaryCase {
    const char* name;
    double tireLoad;  // N, on a pressure of 1 MPa, so the area is the same number
    double divisor;
};

class FlexStrengthDivisorBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(FlexStrengthDivisorBoundary, UsesTheRightForm) {
    const BoundaryCase& c = GetParam();
    const AircraftData aircraft = makeAircraft({1, c.tireLoad, 1.0, 0, 0});
    EXPECT_NEAR(depthDivisor(aircraft, 1000), c.divisor, 0.005) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Area200000, FlexStrengthDivisorBoundary,
    ::testing::Values(BoundaryCase{"ExactlyTheLimitIsPolynomial", 200000.0, 1237.81},
                      BoundaryCase{"JustAboveIsLogarithmic", std::nextafter(200000.0, 3e5),
                                   1238.66},
                      BoundaryCase{"WellAboveIsLogarithmic", 1e6, 1125 * 6 - 4725.0}),
    CaseName());

// The equivalent single wheel load: one tire's load down to half the clear
// spacing, the whole gear's load beyond twice the largest tire distance. The
// strength depends on the gear only through that load, so a gear must read
// like one tire carrying it.
struct LoadCase {
    const char* name;
    double t;
    double singleLoadFactor;  // the one tire that must read the same carries this many tire loads
};

class FlexStrengthWheelLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FlexStrengthWheelLoad, ReadsLikeOneEquivalentTire) {
    const LoadCase& c = GetParam();
    const Gear gear{4, 120000, 1.3, 500, 900};
    const Gear single{1, gear.tireLoad * c.singleLoadFactor, gear.pressure, 0, 0};
    const double expected = flexstrength(makeAircraft(single), c.t, 1);
    EXPECT_NEAR(flexstrength(makeAircraft(gear), c.t, 1), expected, 1e-12 * expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, FlexStrengthWheelLoad,
    ::testing::Values(LoadCase{"Surface", 0, 1}, LoadCase{"BelowHalfSpacing", 249.9, 1},
                      LoadCase{"AtHalfSpacing", 250, 1}, LoadCase{"AtTwiceDistance", 1800, 4},
                      LoadCase{"BeyondTwiceDistance", 1800.1, 4}, LoadCase{"Deep", 5000, 4}),
    CaseName());

TEST(FlexStrengthBetweenDepths, LiesBetweenOneTireAndTheWholeGearInBetween) {
    const AircraftData gear = makeAircraft({4, 120000, 1.3, 500, 900});
    const AircraftData oneTire = makeAircraft({1, 120000, 1.3, 0, 0});
    const AircraftData wholeGear = makeAircraft({1, 480000, 1.3, 0, 0});
    for (double t = 260; t < 1800; t += 90) {
        const double s = flexstrength(gear, t, 1);
        EXPECT_GT(s, flexstrength(oneTire, t, 1)) << "t = " << t;
        EXPECT_LT(s, flexstrength(wholeGear, t, 1)) << "t = " << t;
    }
}

// One tire carries its own load at every depth; spacing and tire distance
// play no part, even values that would fail in the gear branch.
struct SingleTireCase {
    const char* name;
    double clearSpacing;
    double maxDistance;
};

class FlexStrengthSingleTire : public ::testing::TestWithParam<SingleTireCase> {};

TEST_P(FlexStrengthSingleTire, IgnoresTheGearGeometry) {
    const SingleTireCase& c = GetParam();
    const AircraftData plain = makeAircraft(kOneTire);
    const AircraftData odd =
        makeAircraft({1, kOneTire.tireLoad, kOneTire.pressure, c.clearSpacing, c.maxDistance});
    for (double t : {0.0, 300.0, 1000.0, 3000.0}) {
        EXPECT_EQ(flexstrength(odd, t, 1), flexstrength(plain, t, 1)) << c.name << " t = " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Geometry, FlexStrengthSingleTire,
                         ::testing::Values(SingleTireCase{"ZeroSpacing", 0, 700},
                                           SingleTireCase{"NegativeSpacing", -400, 700},
                                           SingleTireCase{"FourDistanceIsSpacing", 2800, 700},
                                           SingleTireCase{"Realistic", 400, 700}),
                         CaseName());

TEST(FlexStrengthUnderflow, VeryDeepGivesZeroNotAFailure) {
    EXPECT_EQ(flexstrength(makeAircraft(kOneTire), 1e7, 1), 0.0);
}

TEST(FlexStrengthLevels, ReadsTheLevelsOwnFields) {
    for (int level = 1; level <= 5; ++level) {
        const AircraftData aircraft = makeAircraft(kTwoTires, level);
        EXPECT_NEAR(flexstrength(aircraft, 1000, level), 69.64, 0.005) << "level " << level;
    }
}

// Every failure ends the evaluation with the run-time failure of its kind.
struct FailureCase {
    const char* name;
    Gear gear;
    double t;
    int level;
    FailureKind kind;
};

class FlexStrengthFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FlexStrengthFailure, Fails) {
    const FailureCase& c = GetParam();
    const AircraftData aircraft = makeAircraft(c.gear);
    try {
        flexstrength(aircraft, c.t, c.level);
        ADD_FAILURE() << c.name << " did not fail";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexStrengthFailure,
    ::testing::Values(
        FailureCase{"LevelZero", kTwoTires, 1000, 0, FailureKind::IndexOutOfRange},
        FailureCase{"LevelSix", kTwoTires, 1000, 6, FailureKind::IndexOutOfRange},
        FailureCase{"ZeroPressure", {1, 200000, 0, 0, 0}, 0, 1, FailureKind::DivisionByZero},
        FailureCase{"NegativeArea", {1, -200000, 1.5, 0, 0}, 0, 1, FailureKind::InvalidArgument},
        FailureCase{"ZeroArea", {1, 0, 1.5, 0, 0}, 0, 1, FailureKind::DivisionByZero},
        FailureCase{"ZeroTires", {0, 150000, 1.2, 400, 700}, 500, 1, FailureKind::InvalidArgument},
        FailureCase{
            "NegativeTires", {-2, 150000, 1.2, 400, 700}, 500, 1, FailureKind::InvalidArgument},
        FailureCase{"NegativeSpacingInRange",
                    {2, 150000, 1.2, -400, 700},
                    100,
                    1,
                    FailureKind::InvalidArgument},
        FailureCase{"ZeroSpacing", {2, 150000, 1.2, 0, 700}, 0, 1, FailureKind::DivisionByZero},
        FailureCase{"FourDistanceIsSpacing",
                    {2, 150000, 1.2, 2800, 700},
                    1400,
                    1,
                    FailureKind::DivisionByZero},
        FailureCase{
            "WholeGearLoadOverflows", {2, 1e308, 1.2, 400, 700}, 2000, 1, FailureKind::Overflow},
        FailureCase{"NegativeDepthOverflows", kOneTire, -1e6, 1, FailureKind::Overflow}),
    CaseName());

}  // namespace
}  // namespace pavechart
