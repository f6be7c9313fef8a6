/*
 * Tests the rigid-slab stress computation, both through rigidcalc and through RigidImprints, which
 * is built once for one aircraft and weight level and then evaluates stress for any slab thickness
 * h and subgrade modulus k. Gear holds one main-gear layout, and makeAircraft copies it into
 * AircraftData. The results are held against published stresses, and against a literal
 * step-by-step model that they must match bit for bit. Further cases pin how a fractional tire
 * count is rounded and which failure kind each bad input raises.
 */
#include "models/rigidcalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/tablerows.h"
#include "models/kelvin.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::CaseName;

// Tire positions are relative to the point where stress is taken; literalStress measures every
// radius from the origin.
struct Gear {
    double weight;  // kN, at the level used
    double pctMainGear;
    double numTires;
    double pressure;                               // MPa
    std::vector<std::pair<double, double>> tires;  // (x, y) mm
};

// Only the chosen level's weight is set. Tires are stored from index 1, matching the 1-based loops
// in literalStress.
AircraftData makeAircraft(const Gear& gear, int level = 1) {
    AircraftData aircraft;
    aircraft.Weight[level] = gear.weight;
    aircraft.PctMainGear = gear.pctMainGear;
    aircraft.NumTires = gear.numTires;
    aircraft.TirePressure = gear.pressure;
    int j = 1;
    for (const auto& [x, y] : gear.tires) {
        aircraft.TireX[j] = x;
        aircraft.TireY[j] = y;
        ++j;
    }
    return aircraft;
}

const Gear kOneTireAtOrigin{200, 100, 1, 1.5, {{0, 0}}};
const Gear kTwinTires{800, 95, 2, 1.4, {{0, 0}, {0, 860}}};
// The same twin gear moved so the origin lies midway between the tires; its stresses differ from
// kTwinTires because the point of evaluation moves.
const Gear kTwinTiresAroundOrigin{800, 95, 2, 1.4, {{0, -430}, {0, 430}}};
const Gear kDualTandemOffset{
    1500, 95, 4, 1.25, {{-550, -725}, {550, -725}, {-550, 725}, {550, 725}}};

// Four columns 1100 apart and five rows 1450 apart, symmetric about the origin: x runs from -1650
// to 1650 and y from -2900 to 2900.
Gear twentyTires() {
    Gear gear{5000, 95, 20, 1.5, {}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            gear.tires.emplace_back(-1650.0 + 1100.0 * column, -2900.0 + 1450.0 * row);
        }
    }
    return gear;
}

// The stresses published for the worked gears, to their last digit.
struct StressCase {
    const char* name;
    Gear gear;
    int level;
    double h;
    double k;
    double stress;
    double tolerance;
};

class RigidCalcWorked : public ::testing::TestWithParam<StressCase> {};

TEST_P(RigidCalcWorked, GivesThePublishedStress) {
    // OneTireAtLevel4 matches the level 1 value because makeAircraft puts the weight at whichever
    // level is asked.
    const StressCase& c = GetParam();
    const AircraftData aircraft = makeAircraft(c.gear, c.level);
    EXPECT_NEAR(rigidcalc(aircraft, c.h, c.k, c.level), c.stress, c.tolerance) << c.name;
    EXPECT_NEAR(RigidImprints(aircraft, c.level).stress(c.h, c.k), c.stress, c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RigidCalcWorked,
    ::testing::Values(
        StressCase{"OneTire_k10", kOneTireAtOrigin, 1, 300, 10, 3.309, 5e-4},
        StressCase{"OneTire_k50", kOneTireAtOrigin, 1, 300, 50, 2.821, 5e-4},
        StressCase{"OneTireAtLevel4", kOneTireAtOrigin, 4, 300, 10, 3.309, 5e-4},
        StressCase{"Twin_h100", kTwinTires, 1, 100, 10, 37.81, 5e-3},
        StressCase{"Twin_h200", kTwinTires, 1, 200, 10, 14.24, 5e-3},
        StressCase{"Twin_h300", kTwinTires, 1, 300, 10, 7.660, 5e-4},
        StressCase{"Twin_h400", kTwinTires, 1, 400, 10, 4.852, 5e-4},
        StressCase{"TwinAroundOrigin_h100", kTwinTiresAroundOrigin, 1, 100, 10, 36.54, 5e-3},
        StressCase{"TwinAroundOrigin_h200", kTwinTiresAroundOrigin, 1, 200, 10, 14.13, 5e-3},
        StressCase{"TwinAroundOrigin_h300", kTwinTiresAroundOrigin, 1, 300, 10, 7.641, 5e-4},
        StressCase{"TwinAroundOrigin_h400", kTwinTiresAroundOrigin, 1, 400, 10, 4.848, 5e-4}),
    CaseName());

// The model written out step by step, with the two series called
// separately, as the reference for the precomputed imprints: those must give
// its values to the last bit, whatever thickness and modulus follow.
double literalStress(const AircraftData& a, double h, double k, int level) {
    // Arrays of 74 so that indices 1 to 73 can be used as written. The step of 0.0872664 gives 72
    // * 0.0872664 = 6.28318, so outline point 73 closes back onto point 1.
    double u[74];
    double v[74];
    for (int i = 1; i <= 73; ++i) {
        const double theta = (i - 1) * 0.0872664;
        const double q = std::sqrt(1 + 1.25775 * (std::sin(theta) * std::sin(theta)));
        u[i] = std::cos(theta) * (21.86884 / q);
        v[i] = std::sin(theta) * (21.86884 / q);
    }
    // l grows as the fourth root of h^3 / k. For h = 300 and k = 10 that root is 40.54, so l is
    // about 1587.
    const double l = 39.15832102 * std::sqrt(std::sqrt(std::pow(h, 3) / k));
    // Imprint scale from the load per tire over pressure. For kOneTireAtOrigin, 200 * 100 / 1.5 /
    // 1 = 13333, whose root is 115.5, giving s = 11.55.
    const double s = 0.1 * std::sqrt(a.Weight[level] * a.PctMainGear / a.TirePressure / a.NumTires);
    // Rounded to nearest, halves to even under the default rounding mode. Tires listed beyond n
    // are ignored, as with the third tire of FractionalCount.
    const int n = static_cast<int>(std::nearbyint(a.NumTires));
    double s1 = 0;
    double s2 = 0;
    double s3 = 0;
    for (int j = 1; j <= n; ++j) {
        double x[74];
        double y[74];
        double r[74];
        for (int i = 1; i <= 73; ++i) {
            x[i] = u[i] * s + a.TireX[j];
            y[i] = v[i] * s + a.TireY[j];
            r[i] = std::sqrt(y[i] * y[i] + x[i] * x[i]);
        }
        for (int i = 1; i <= 72; ++i) {
            // For each edge between consecutive outline points, sn is the sine of the angle the
            // edge subtends at the origin; cs and ss are the cosine and sine of the sum of the two
            // points' polar angles.
            const double d = r[i + 1] * r[i];
            const double sn = (y[i + 1] * x[i] - y[i] * x[i + 1]) / d;
            const double cs = (x[i + 1] * x[i] - y[i + 1] * y[i]) / d;
            const double ss = (y[i] * x[i + 1] + y[i + 1] * x[i]) / d;
            // The edge's mean radius over 2l, which is the argument of both Kelvin series.
            const double z = (r[i + 1] + r[i]) / (l * 4);
            const double k1 = kelvinsum(z);
            const double k2 = kelvindiff(z);
            // This is asin(sn), the signed subtended angle. Summed around a closed outline it
            // weights kelvinsum by angle.
            const double delta = std::atan(sn / std::sqrt(1 - sn * sn));
            s1 = s1 + delta * k1;
            s2 = s2 + cs * sn * k2;
            s3 = s3 + ss * sn * k2;
        }
    }
    // Magnitude of the (s2, s3) pair.
    const double t = std::sqrt(s3 * s3 + s2 * s2);
    const double m = l * l * a.TirePressure * (1.7 * t + 1.15 * s1) / 8;
    return 6 * m / (h * h);
}

struct GearCase {
    const char* name;
    Gear gear;
};

class RigidImprintsReuse : public ::testing::TestWithParam<GearCase> {};

TEST_P(RigidImprintsReuse, EqualsTheStepByStepModelBitForBit) {
    const GearCase& c = GetParam();
    for (int level = 1; level <= 5; level += 2) {
        const AircraftData aircraft = makeAircraft(c.gear, level);
        const RigidImprints imprints(aircraft, level);
        // Thin slabs on stiff subgrades put far imprints beyond the series.
        for (double k : {10.0, 27.0, 80.0, 300.0}) {
            for (double h : {60.0, 100.0, 237.5, 300.0, 451.0, 1000.0}) {
                // EXPECT_EQ rather than EXPECT_NEAR: the precomputed path must round exactly as
                // the literal one does.
                const double expected = literalStress(aircraft, h, k, level);
                EXPECT_EQ(imprints.stress(h, k), expected)
                    << c.name << " level " << level << " h " << h << " k " << k;
                EXPECT_EQ(rigidcalc(aircraft, h, k, level), expected)
                    << c.name << " level " << level << " h " << h << " k " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gears, RigidImprintsReuse,
    ::testing::Values(GearCase{"OneTireAtOrigin", kOneTireAtOrigin},
                      GearCase{"OneTireOffOrigin", {250, 95, 1, 1.4, {{310, -120}}}},
                      GearCase{"Twin", kTwinTires},
                      GearCase{"TwinAroundOrigin", kTwinTiresAroundOrigin},
                      GearCase{"DualTandemOffset", kDualTandemOffset},
                      GearCase{"FractionalCount",
                               {900, 95, 2.5, 1.3, {{0, 0}, {0, 860}, {1200, 0}}}},
                      GearCase{"TwentyTires", twentyTires()}),
    CaseName());

// The load is shared by the tire count as entered; the number of imprints is
// that count rounded, halves to even. So a fractional count reads like the
// rounded count of tires carrying the same load each.
struct CountCase {
    const char* name;
    double numTires;
    double imprints;
};

class RigidCalcImprintCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(RigidCalcImprintCount, RoundsTheCountButDividesByItAsEntered) {
    const CountCase& c = GetParam();
    // Four tire positions, of which only the rounded count are used.
    const Gear gear{1000, 95, c.numTires, 1.4, {{0, 0}, {0, 860}, {1300, 0}, {1300, 860}}};
    Gear same = gear;
    same.numTires = c.imprints;
    // Keeps weight per tire equal. For 1.4 tires, the reference has one tire carrying 1000 * 1 /
    // 1.4 = 714.3, the same load per tire as 1000 / 1.4.
    same.weight = gear.weight * c.imprints / c.numTires;
    for (double h : {150.0, 300.0, 500.0}) {
        const double expected = rigidcalc(makeAircraft(same), h, 10, 1);
        EXPECT_NEAR(rigidcalc(makeAircraft(gear), h, 10, 1), expected, 1e-12 * expected)
            << c.name << " h " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RigidCalcImprintCount,
                         ::testing::Values(CountCase{"OnePointFour", 1.4, 1},
                                           CountCase{"OnePointSix", 1.6, 2},
                                           CountCase{"TwoPointFive", 2.5, 2},
                                           CountCase{"ThreePointFive", 3.5, 4}),
                         CaseName());

// Every failure ends the evaluation with a run-time failure. Where two causes
// meet, either may be reported.
struct FailureCase {
    const char* name;
    Gear gear;
    double h;
    double k;
    int level;
    // Empty where two causes meet and either kind is accepted.
    std::optional<FailureKind> kind;
};

class RigidCalcFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RigidCalcFailure, Fails) {
    const FailureCase& c = GetParam();
    AircraftData aircraft = makeAircraft(c.gear);
    try {
        rigidcalc(aircraft, c.h, c.k, c.level);
        ADD_FAILURE() << c.name << " did not fail";
    } catch (const RunTimeFailure& e) {
        if (c.kind) {
            // Only the kind is checked; the message is printed to help diagnosis.
            EXPECT_EQ(e.kind(), *c.kind) << c.name << ": " << e.what();
        }
    }
}

// Outline point 1 of the unit imprint lies at (21.86884, 0); with a scale of
// exactly 10 (100 kN, 100 %, 1 MPa, one tire) a tire centred at minus that
// puts it on the origin.
const Gear kOutlineThroughOrigin{100, 100, 1, 1.0, {{-(21.86884 * 10.0), 0}}};

Gear withTires(double numTires) {
    Gear gear = twentyTires();
    gear.numTires = numTires;
    return gear;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidCalcFailure,
    ::testing::Values(
        FailureCase{"ZeroModulus", kOneTireAtOrigin, 300, 0, 1, FailureKind::DivisionByZero},
        FailureCase{"ZeroThickness", kOneTireAtOrigin, 0, 10, 1, FailureKind::DivisionByZero},
        FailureCase{"ZeroThicknessAndModulus", kOneTireAtOrigin, 0, 0, 1, std::nullopt},
        FailureCase{"NegativeModulus", kOneTireAtOrigin, 300, -10, 1, FailureKind::InvalidArgument},
        FailureCase{"NegativeThickness", kOneTireAtOrigin, -300, 10, 1,
                    FailureKind::InvalidArgument},
        FailureCase{
            "ZeroPressure", {200, 100, 1, 0, {{0, 0}}}, 300, 10, 1, FailureKind::DivisionByZero},
        FailureCase{
            "ZeroTires", {200, 100, 0, 1.5, {{0, 0}}}, 300, 10, 1, FailureKind::DivisionByZero},
        FailureCase{"NegativeTires",
                    {200, 100, -1, 1.5, {{0, 0}}},
                    300,
                    10,
                    1,
                    FailureKind::InvalidArgument},
        FailureCase{"NegativeWeight",
                    {-200, 100, 1, 1.5, {{0, 0}}},
                    300,
                    10,
                    1,
                    FailureKind::InvalidArgument},
        FailureCase{"TwentyOneTires", withTires(21), 300, 10, 1, FailureKind::IndexOutOfRange},
        FailureCase{"TwentyPointSixTires", withTires(20.6), 300, 10, 1,
                    FailureKind::IndexOutOfRange},
        FailureCase{"CountBeyond16Bits", withTires(40000), 300, 10, 1, FailureKind::Overflow},
        FailureCase{
            "NoImprint", {200, 100, 0.4, 1.5, {{0, 0}}}, 300, 10, 1, FailureKind::DivisionByZero},
        FailureCase{
            "NoImprintAndZeroThickness", {200, 100, 0.4, 1.5, {{0, 0}}}, 0, 10, 1, std::nullopt},
        FailureCase{"OutlinePointAtOrigin", kOutlineThroughOrigin, 300, 10, 1,
                    FailureKind::DivisionByZero},
        FailureCase{"LevelZero", kOneTireAtOrigin, 300, 10, 0, FailureKind::IndexOutOfRange},
        FailureCase{"LevelSix", kOneTireAtOrigin, 300, 10, 6, FailureKind::IndexOutOfRange},
        FailureCase{"TireFarBeyondDoubleRange",
                    {200, 100, 1, 1.5, {{1e300, 0}}},
                    300,
                    10,
                    1,
                    FailureKind::Overflow},
        FailureCase{"ThicknessCubeOverflows", kOneTireAtOrigin, 1e200, 10, 1,
                    FailureKind::Overflow}),
    CaseName());

// The precomputed imprints still fail on the slab alone.
TEST(RigidImprintsFailure, SlabFailuresComeFromStress) {
    const RigidImprints imprints(makeAircraft(kTwinTires), 1);
    // Construction succeeded, so the aircraft data were accepted; these failures can only come
    // from h and k.
    EXPECT_THROW(imprints.stress(300, 0), RunTimeFailure);
    EXPECT_THROW(imprints.stress(0, 10), RunTimeFailure);
    EXPECT_THROW(imprints.stress(-300, 10), RunTimeFailure);
    EXPECT_GT(imprints.stress(300, 10), 0.0);
}

}  // namespace
}  // namespace pavechart
