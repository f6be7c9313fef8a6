// Units of the classification ratings: the reference method works in inch, psi and lb.
#pragma once

namespace pavechart::acr {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPsiPerMpa = 145.03773773;
inline constexpr double kKgPerLb = 0.453592;
// kg of mass per kN of weight: 1000 / standard gravity.
inline constexpr double kKgPerKn = 1000.0 / 9.80665;

}  // namespace pavechart::acr
