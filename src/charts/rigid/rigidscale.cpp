#include "charts/rigid/rigidscale.h"

#include <cstdint>

#include "numeric/checked.h"

namespace pavechart {

ModulusScale modulusscale(double K) {
    ModulusScale s;
    s.c = checkedPow(checkedDiv(K, 10, "rigidchartcalc: modulus scale"), 1.0 / 3.0,
                     "rigidchartcalc: modulus scale");
    s.c2 = checkFinite(s.c * s.c, "rigidchartcalc: modulus scale");
    return s;
}

double thicknessscalemin(double thinnest) {
    const std::int16_t tens =
        roundToInt16(checkedDiv(thinnest, 10, "rigidchartcalc: ThicknessMin") - 0.5,
                     "rigidchartcalc: ThicknessMin");
    // Both factors are 16-bit integers, so is their product.
    return checkInt16(std::int64_t{tens} * 10, "rigidchartcalc: ThicknessMin");
}

ThicknessScale thicknessscalestep(double minimum, double required) {
    ThicknessScale s;
    for (s.step = 5; s.step <= 100; s.step += 5) {
        const double top = checkFinite(minimum + 15 * s.step, "rigidchartcalc: ThicknessStep");
        if (top > required) {
            s.maximum = top;
            return s;
        }
    }
    // The loop has run out: the step stands one past its last value and the
    // upper end was never set.
    return s;
}

}  // namespace pavechart
