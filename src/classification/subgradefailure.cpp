/*
 * Maps a vertical subgrade strain to repetitions to failure: its magnitude, floored, follows a
 * power-of-ten curve up to the handover strain and a power law above it.
 */
#include "classification/subgradefailure.h"

#include <algorithm>
#include <cmath>

namespace pavechart::acr {
namespace {

constexpr double kA = -0.163768916705;
constexpr double kB = 185.192806802;
constexpr double kC = 1.65054449461;
constexpr double kFloor = 0.001;
// Where the low-strain curve hands over to the power law.
constexpr double kHandover = 0.001765093;
constexpr double kPowerScale = 0.00414131183;
constexpr double kPowerExponent = 8.1;

}  // namespace

double subgradeRepetitions(double strain) {
    // The magnitude is taken first, so -0.002 and 0.002 give the same count.
    const double e = std::max(std::fabs(strain), kFloor);
    if (e <= kHandover) return std::pow(10.0, std::pow(kA + kB * e, -1.0 / kC));
    return std::pow(kPowerScale / e, kPowerExponent);
}

}  // namespace pavechart::acr
