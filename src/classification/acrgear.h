// The aircraft's main gear as the classification ratings load the pavement.
#pragma once

#include <vector>

#include "aircraft/aircraftdata.h"

namespace pavechart::acr {

// A tire centre in inches: x across the direction of travel, y along it.
struct Wheel {
    double x = 0;
    double y = 0;
};

struct AcrGear {
    double wheelLoad = 0;  // lb per tire
    double pressure = 0;   // psi
    int wheelsPerLeg = 0;
    std::vector<Wheel> leg;       // the typed leg as typed
    std::vector<Wheel> firstLeg;  // the typed leg, placed on the left of the aircraft
    std::vector<Wheel> bothLegs;  // firstLeg and its mirror image (firstLeg alone without a track)
    int mainGearsCounted = 1;
};

// The gear of the aircraft record (tire count, pressure, share and tire
// positions as getinputs reads them, and MainGearTrack) at a weight in kN.
// Throws std::invalid_argument with an engineer's message for a gear that
// cannot be rated: no tires, a pressure or share not positive, a weight not
// positive, a share above 100 %, or a track narrower than the typed leg.
AcrGear acrGear(const AircraftData& aircraft, double weightKn);

}  // namespace pavechart::acr
