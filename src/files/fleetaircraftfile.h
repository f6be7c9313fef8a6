#pragma once

// An aircraft file as a member of the fleet the fleet table rates.

#include "files/aircraftfile.h"
#include "fleet/fleetaircraft.h"

namespace pavechart::files {

// The aircraft at its maximum weight, named and sourced as its file has it.
inline FleetAircraft fleetAircraftOf(const AircraftFile& file) {
    return FleetAircraft{file.name(), file.source, file.texts, file.track, std::nullopt};
}

}  // namespace pavechart::files
