// One wheel's vertical strain against distance, tabulated for the many
// wheel-to-point distances of a gear.
#pragma once

#include <vector>

#include "models/layered/circularload.h"

namespace pavechart::acr {

// Vertical strain at one depth against the horizontal distance from the
// wheel's centre (in): 1 cm steps to 1 m, 2 cm to 5 m, 5 cm beyond, linear
// between the steps.
class StrainProfile {
public:
    StrainProfile(const layered::Structure& structure, double depth,
                  const layered::CircularLoad& load, double maxDistance);

    double at(double distance) const;

private:
    std::vector<double> strain_;
};

}  // namespace pavechart::acr
