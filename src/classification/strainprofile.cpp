/*
 * Tabulates one wheel's vertical strain on a radius grid that coarsens with distance and reads it
 * back by linear interpolation. radiusOf and positionOf invert each other, so the grid they
 * describe must change in both at once.
 */
#include "classification/strainprofile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pavechart::acr {
namespace {

constexpr double kCm = 1 / 2.54;  // in
// Steps of 1, 2 and 5 cm, changing at 100 and 500 cm.
constexpr int kFineSteps = 100;
constexpr int kMediumSteps = 200;
constexpr double kFineEnd = 100 * kCm;
constexpr double kMediumEnd = 500 * kCm;

// Index to radius in inches: index 125 lies past the fine part, so it gives 100 cm plus 25 steps
// of 2 cm, which is 150 cm.
double radiusOf(int index) {
    if (index <= kFineSteps) return index * kCm;
    if (index <= kFineSteps + kMediumSteps) return kFineEnd + (index - kFineSteps) * 2 * kCm;
    return kMediumEnd + (index - kFineSteps - kMediumSteps) * 5 * kCm;
}

// The table position of a distance: the index below it and the fraction to the next.
double positionOf(double r) {
    if (r <= kFineEnd) return r / kCm;
    if (r <= kMediumEnd) return kFineSteps + (r - kFineEnd) / (2 * kCm);
    return kFineSteps + kMediumSteps + (r - kMediumEnd) / (5 * kCm);
}

}  // namespace

StrainProfile::StrainProfile(const layered::Structure& structure, double depth,
                             const layered::CircularLoad& load, double maxDistance) {
    if (!(maxDistance >= 0 && std::isfinite(maxDistance)))
        throw std::invalid_argument("the strain table needs a finite reach");
    // The table runs one index past the farthest distance, so at(maxDistance) always has a
    // neighbour above it; 150 cm gives position 125, so last is 126 and the table has 127 entries.
    const int last = static_cast<int>(std::ceil(positionOf(maxDistance))) + 1;
    std::vector<double> radii(last + 1);
    for (int i = 0; i <= last; ++i)
        radii[i] = radiusOf(i);
    const layered::HankelKernel kernel(structure, depth, load.radius, radii.back());
    strain_ = kernel.verticalStrains(load, radii);
}

double StrainProfile::at(double distance) const {
    const double position = positionOf(distance);
    const auto below = static_cast<std::size_t>(position);
    // Beyond the table the last strain is held rather than extrapolated.
    if (below + 1 >= strain_.size()) return strain_.back();
    const double fraction = position - static_cast<double>(below);
    return strain_[below] + fraction * (strain_[below + 1] - strain_[below]);
}

}  // namespace pavechart::acr
