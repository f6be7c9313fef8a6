/*
 * Scale arithmetic for the flexible chart: where the thickness axis starts, where the strength
 * scale starts, and which grid of divisions and steps fits both axes. The arithmetic runs through
 * the checked helpers, so a value that leaves the 16-bit or double range throws instead of
 * wrapping or becoming infinite.
 */
#include "charts/flexible/flexscale.h"

#include <cstdint>

#include "numeric/checked.h"

namespace pavechart {

double lowestthickness(double clearSpacing5, double numTires) {
    if (numTires == 1) return 0;
    const double half =
        checkedDiv(checkedDiv(clearSpacing5, 2, "flexchartcalc: t0"), 100, "flexchartcalc: t0");
    // Example: clearSpacing5 = 450 gives half = 2.25, then R(1.75) = 2, next = 3, so t0 = 300 mm.
    const std::int16_t hundreds = roundToInt16(half - 0.5, "flexchartcalc: t0");
    // The count of hundreds and the thickness are 16-bit integers: a spacing
    // beyond their range is an overflow, not a wrapped value.
    const std::int16_t next = checkInt16(std::int64_t{hundreds} + 1, "flexchartcalc: t0");
    return checkInt16(std::int64_t{next} * 100, "flexchartcalc: t0");
}

double strengthscalestart(double S0) {
    // Example: S0 = 40 gives R(1.33) = 1, then next = 2 steps of 10, so Smin = 20 kN.
    const std::int16_t steps =
        roundToInt16(checkedDiv(S0, 30, "flexchartcalc: Smin"), "flexchartcalc: Smin");
    const std::int16_t next = checkInt16(std::int64_t{steps} + 1, "flexchartcalc: Smin");
    const std::int16_t start =
        checkInt16(std::int64_t{next} * static_cast<std::int64_t>(kStrengthScaleStartStep),
                   "flexchartcalc: Smin");
    // The cap applies only after the checked arithmetic, so an S0 large enough to overflow throws
    // rather than giving 30.
    return start > kStrengthScaleStartCap ? kStrengthScaleStartCap : start;
}

FlexAxes axissearch(double Smin, double Sx, double tneed) {
    // A NaN would fail every comparison below and leave D = 0 without a word, so non-finite inputs
    // stop here.
    checkFinite(Smin, "flexchartcalc: axis search");
    checkFinite(Sx, "flexchartcalc: axis search");
    checkFinite(tneed, "flexchartcalc: axis search");
    FlexAxes best;
    for (int D = kFewestDivisions; D <= kMostDivisions; ++D) {
        for (const double dS : kStrengthSteps) {
            for (const double dt : kThicknessSteps) {
                const double Sc = D * dS + Smin;
                // The top of the axis is counted from 0, not from t0: the scan
                // that gave tneed starts at 0 too.
                const double tc = dt + D * dt;
                if (!(Sx < Sc && tneed < tc)) continue;
                const double tSpare = checkedDiv(tc - tneed, D * dt, "flexchartcalc: axis search");
                const double sSpare = checkedDiv(Sc - Sx, D * dS, "flexchartcalc: axis search");
                const double measure =
                    checkFinite(tSpare * tSpare + sSpare * sSpare, "flexchartcalc: axis search");
                // Example: Smin = 20, Sx = 150 and tneed = 700, with D = 8, dS = 20 and dt = 100,
                // give Sc = 180 and tc = 900. The spares are 0.25 and 0.1875, so the measure is
                // about 0.098.
                if (measure < best.measure) {
                    best.D = D;
                    best.dS = dS;
                    best.dt = dt;
                    best.measure = measure;
                }
            }
        }
    }
    return best;
}

}  // namespace pavechart
