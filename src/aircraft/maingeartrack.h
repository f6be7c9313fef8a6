// The main gear track box: read into the aircraft record for the classification ratings.
#pragma once

#include <string_view>

#include "aircraft/aircraftdata.h"

namespace pavechart {

// Reads the track text (cm, by the text-to-number rule; empty reads 0, "not
// known") into aircraft.MainGearTrack (mm).
void readMainGearTrack(AircraftData& aircraft, std::string_view text);

}  // namespace pavechart
