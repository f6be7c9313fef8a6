/*
 * Spreads the load levels between the entered maximum and minimum weights. It then recomputes the
 * per-tire load and clear spacing at all five levels, so level 1 also replaces what getinputs
 * wrote. weights must run first, because tiresAtLevel reads Weight[i].
 */
#include "aircraft/loadlevels.h"

#include <cstdint>

#include "numeric/checked.h"

namespace pavechart {
namespace {

// Rounding unit of the intermediate weights for a step of 5 kN or more.
std::int32_t roundingUnit(double step) {
    if (step < 10) return 5;
    if (step < 25) return 10;
    return 25;
}

void weights(AircraftData& a) {
    // Example: 800 and 380 kN give a step of 105 and a unit of 25. Level 2 is 695, truncated to
    // 675, and Weight[5] itself is rewritten from 800 - 4*105.
    const double step = checkFinite(a.Weight[1] - a.Weight[5], "loadlevels: weight step") / 4;
    for (int i = 1; i <= 4; ++i) {
        const double w = checkFinite(a.Weight[1] - i * step, "loadlevels: weight");
        // A step under 5 kN keeps the weights unrounded. This includes a negative step, when the
        // minimum exceeds the maximum.
        if (step < 5) {
            a.Weight[i + 1] = w;
        } else {
            const std::int32_t m = roundingUnit(step);
            // Integer division truncates toward zero, as the weights always have.
            a.Weight[i + 1] = static_cast<double>(roundToInt32(w, "loadlevels: weight") / m * m);
        }
    }
}

void tiresAtLevel(AircraftData& a, int i) {
    a.TireLoad[i] =
        checkedDiv(checkFinite((a.Weight[i] * 10) * a.PctMainGear, "loadlevels: tire load"),
                   a.NumTires, "loadlevels: tire load");
    if (a.NumTires <= 1) {
        a.ClearSpacing[i] = 0;
        return;
    }
    const int n = roundToInt16(a.NumTires, "loadlevels: tire count");
    const int outer = roundToInt16(a.NumTires - 1, "loadlevels: tire count");
    double d = 1e8;
    // If no pair is compared, d and dy keep these starting values and the first factor applies.
    double dy = 10000;
    for (int j = 1; j <= outer; ++j) {
        for (int k = j + 1; k <= n; ++k) {
            const double ddx = a.TireX[j] - a.TireX[k];
            const double ddy = a.TireY[j] - a.TireY[k];
            const double centre = checkedSqrt(
                checkFinite(ddx * ddx + ddy * ddy, "loadlevels: spacing"), "loadlevels: spacing");
            if (centre < d) {
                d = centre;
                dy = a.TireY[j] - a.TireY[k];
            }
        }
    }
    const double f = dy != 0 ? 0.8298 : 1.383;
    const double contact =
        checkedSqrt(checkedDiv(a.TireLoad[i], a.TirePressure, "loadlevels: contact area"),
                    "loadlevels: contact area");
    a.ClearSpacing[i] = checkFinite(d - contact * f, "loadlevels: clear spacing");
}

}  // namespace

void loadlevels(AircraftData& a) {
    weights(a);
    for (int i = 1; i <= kLevelCount; ++i)
        tiresAtLevel(a, i);
}

}  // namespace pavechart
