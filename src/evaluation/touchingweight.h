// The operating weight at which a gear's two closest tires touch, where the flexible model ends.
#pragma once

#include <optional>

#include "aircraft/aircraftdata.h"

namespace pavechart {

// The heaviest operating weight (kN) up to `limit` at which the clear
// spacing of the two closest tires, derived by loadlevels from that weight
// alone, is still above 0; none for a single tire, for imprints that stay
// apart up to `limit`, and where loadlevels fails on the way. Imprints grow
// with the load: the flexible model fails once they touch.
std::optional<double> touchingweight(const AircraftData& aircraft, double limit);

}  // namespace pavechart
