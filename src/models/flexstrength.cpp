#include "models/flexstrength.h"

#include <array>
#include <cstddef>

#include "numeric/checked.h"

namespace pavechart {
namespace {

// Contact area (mm^2) up to which the depth divisor is the polynomial; above
// it the logarithmic form takes over. The two do not join exactly (about
// 1237.81 against 1238.66 here), and this area itself belongs to the polynomial.
constexpr double kPolynomialAreaLimit = 200000.0;

// Depth divisor for areas up to the limit: c0 + c1 A + ... + c7 A^7.
constexpr std::array<double, 8> kDivisorPolynomial = {
    +765.47155,     +0.00047796366, +2.5752346e-08, -1.2913974e-13,
    +3.0618698e-19, -3.9427499e-25, +2.6517766e-31, -7.3105616e-38,
};

// Equivalent single wheel load (N): the load of one tire down to half the
// clear spacing, the load of the whole gear below twice the largest tire
// distance, and in between a straight line in log-log scale joining the two.
double equivalentWheelLoad(const AircraftData& aircraft, double t, int level) {
    const double load = aircraft.TireLoad[level];
    const double spacing = aircraft.ClearSpacing[level];
    const double distance = aircraft.MaxTireDistance;
    const double tires = aircraft.NumTires;

    if (tires != 1.0 && t >= checkedDiv(spacing, 2.0, "flexstrength c/2")) {
        const double twiceDistance = checkFinite(2.0 * distance, "flexstrength 2D");
        if (t <= twiceDistance) {
            const double fourDistance = checkFinite(4.0 * distance, "flexstrength 4D");
            const double logTires = checkedLog10(tires, "flexstrength log10 N");
            const double logReach = checkedLog10(
                checkedDiv(fourDistance, spacing, "flexstrength 4D/c"), "flexstrength log10 4D/c");
            const double exponent = checkedDiv(logTires, logReach, "flexstrength exponent");
            const double twiceT = checkFinite(2.0 * t, "flexstrength 2t");
            const double ratio = checkedDiv(twiceT, spacing, "flexstrength 2t/c");
            return checkFinite(load * checkedPow(ratio, exponent, "flexstrength (2t/c)^E"),
                               "flexstrength P");
        }
        return checkFinite(load * tires, "flexstrength L N");
    }
    return load;
}

double depthDivisor(double area) {
    if (area > kPolynomialAreaLimit) {
        return checkFinite(1125.0 * checkedLog10(area, "flexstrength log10 A") - 4725.0,
                           "flexstrength log divisor");
    }
    // Summed from the constant upwards, each power formed on its own.
    double f = kDivisorPolynomial[0];
    for (std::size_t power = 1; power < kDivisorPolynomial.size(); ++power) {
        const double areaPower = checkedPow(area, static_cast<double>(power), "flexstrength A^n");
        f = checkFinite(f + checkFinite(kDivisorPolynomial[power] * areaPower, "flexstrength"),
                        "flexstrength polynomial divisor");
    }
    return f;
}

}  // namespace

double flexstrength(const AircraftData& aircraft, double t, int level) {
    const double p = equivalentWheelLoad(aircraft, t, level);
    const double area = checkedDiv(p, aircraft.TirePressure, "flexstrength A = P/p");

    // 750 / (A (811 / sqrt(A) + 0.444)); a zero area divides by zero here and
    // a negative one has no root.
    const double root = checkedSqrt(area, "flexstrength sqrt A");
    const double bracket =
        checkFinite(checkedDiv(811.0, root, "flexstrength 811/sqrt A") + 0.444, "flexstrength");
    const double e = checkedDiv(750.0, checkFinite(area * bracket, "flexstrength A(...)"),
                                "flexstrength single-wheel factor");

    const double f = depthDivisor(area);
    const double decay = checkedPow(10.0, checkedDiv(-t, f, "flexstrength -t/f"), "flexstrength");
    return checkFinite(decay * checkFinite(p * e, "flexstrength P e"), "flexstrength S");
}

}  // namespace pavechart
