// The two reference pavements of the classification ratings (inch and psi).
#pragma once

#include "models/layered/structure.h"

namespace pavechart::acr {

// The four subgrade categories' moduli, A (high strength) to D (ultra low), psi.
double subgradeModulusPsi(int category);

// Asphalt surface over a sublayered granular base over the subgrade, all
// bonded. The surface is thinner for legs of one or two wheels.
double flexibleSurfaceThickness(int wheelsPerLeg);
layered::Structure flexibleStructure(double surface, double base, double subgradeModulus);

// Concrete slab resting without friction on a bonded 200 mm base over the subgrade.
layered::Structure rigidStructure(double slab, double subgradeModulus);

}  // namespace pavechart::acr
