#pragma once

#include "aircraft/aircraftdata.h"

namespace pavechart {

// Fills Weight[2..5] from the entered maximum and minimum (rounded to 5, 10 or
// 25 kN when the step between levels is 5 kN or more), then TireLoad and
// ClearSpacing for all five levels. Throws RunTimeFailure on a tire count of
// 0, a zero pressure or negative contact area with more than one tire, or a
// rounded weight or tire bound outside its integer range.
void loadlevels(AircraftData& aircraft);

}  // namespace pavechart
