#pragma once

#include "aircraft/aircraftdata.h"

namespace pavechart {

// Reads the 46 box texts into the record and derives the gear geometry at the
// maximum weight: reference tire, MaxTireDistance, TireLoad[1] and
// ClearSpacing[1]. Throws RunTimeFailure (fields written before the failing
// step keep their new values): a tire count of 0, a count above 20.5, a zero
// tire pressure with more than one tire, a negative contact area, overflow.
void getinputs(AircraftData& aircraft, const InputTexts& texts);

}  // namespace pavechart
