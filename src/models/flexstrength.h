#pragma once

#include "aircraft/aircraftdata.h"

namespace pavechart {

// Subgrade bearing strength S (kN) that the aircraft at load level `level`
// (1 = maximum weight .. 5) needs under a pavement equivalent granular
// thickness t (mm). Reads TireLoad, ClearSpacing, MaxTireDistance, NumTires
// and TirePressure; changes nothing. Throws RunTimeFailure: level outside
// 1..5, zero pressure, a non-positive contact area, an invalid logarithm or a
// zero divisor in the load-spreading exponent, overflow.
double flexstrength(const AircraftData& aircraft, double t, int level);

}  // namespace pavechart
