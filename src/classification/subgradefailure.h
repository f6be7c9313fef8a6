// The subgrade strain failure model of the flexible rating.
#pragma once

namespace pavechart::acr {

// Passes of the rating's criterion, and the vertical subgrade strain that
// allows exactly that many repetitions.
inline constexpr double kRatingPasses = 36500;
inline constexpr double kRatingStrain = 0.00132524078262523;

// Repetitions to failure under a vertical strain at the top of the subgrade
// (either sign; strains below 0.001 count as 0.001).
double subgradeRepetitions(double strain);

}  // namespace pavechart::acr
