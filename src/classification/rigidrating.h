// The rigid classification rating of a gear on one subgrade category.
#pragma once

#include "classification/acrgear.h"
#include "classification/rating.h"

namespace pavechart::acr {

// The largest horizontal principal stress (psi, tension) at the bottom of a
// slab `slab` in thick, read under each tire centre of one leg.
double legSlabStress(const AcrGear& gear, double slab, double subgradeModulus);

// The slab (in) that takes the gear at the rating's flexural stress, and the
// rating of that pavement. A gear light enough for the thinnest slab is
// rated on it at its own stress.
Rating rigidRating(const AcrGear& gear, double subgradeModulus);

}  // namespace pavechart::acr
