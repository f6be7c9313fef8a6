// The flexible classification rating of a gear on one subgrade category.
#pragma once

#include "classification/acrgear.h"
#include "classification/rating.h"

namespace pavechart::acr {

// The repetitions of the gear's worst longitudinal line at the top of the
// subgrade of the flexible reference pavement with a base `base` in thick:
// compression peaks less the valleys between them.
double gearRepetitions(const AcrGear& gear, double base, double subgradeModulus);

// The base thickness (in) that allows the gear exactly the rating's passes,
// searched from `guess`, and the rating of that pavement. A gear light enough
// for the thinnest base is rated on the thinnest base at its own strain.
Rating flexibleRating(const AcrGear& gear, double subgradeModulus, double guess);

// The first base tried on subgrade D; each stronger category starts from
// kNextGuess times the base found on the weaker one.
double firstBaseGuess(const AcrGear& gear);
inline constexpr double kNextGuess = 0.8;

}  // namespace pavechart::acr
