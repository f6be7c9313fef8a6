// The gears of the published rating examples, as aircraft records.
#pragma once

#include <initializer_list>
#include <utility>

#include "aircraft/aircraftdata.h"

namespace pavechart::testing {

inline constexpr double kKnPerLb = 0.453592 * 9.80665 / 1000;
inline constexpr double kKnPerKg = 9.80665 / 1000;

// A record from tire positions in inches, given as (along, across) the
// direction of travel.
inline AircraftData gearInInches(double percent, double pressureMpa,
                                 std::initializer_list<std::pair<double, double>> tires,
                                 double trackIn = 0) {
    AircraftData a;
    a.PctMainGear = percent;
    a.TirePressure = pressureMpa;
    int i = 0;
    for (const auto& [along, across] : tires) {
        ++i;
        a.TireX[i] = along * 25.4;
        a.TireY[i] = across * 25.4;
    }
    a.NumTires = i;
    a.MainGearTrack = trackIn * 25.4;
    return a;
}

// The dual-tandem example of the rating method's user information: 200 psi,
// 47.5 % on one leg, 30 in dual and 55 in tandem spacing.
inline AircraftData exampleDualTandem() {
    return gearInInches(47.5, 200 / 145.03773773, {{0, -15}, {0, 15}, {55, -15}, {55, 15}});
}

// A B737-800: 34 in duals, inner tires of the two legs 208 in apart.
inline AircraftData b737800() {
    return gearInInches(46.64, 1.41, {{0, 0}, {0, 34}}, 208 + 34);
}

}  // namespace pavechart::testing
