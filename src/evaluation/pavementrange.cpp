/*
 * Derives the ranges of strength, modulus and thickness that the flexible and rigid charts are
 * drawn for, and checks a pavement against them. Each check tests the first value's sign and
 * finiteness, then its range, and only then the thickness, so the first test that fails decides
 * the one problem returned. The rigid thickness range depends on the modulus, which has passed its
 * own range by then.
 */
#include "evaluation/pavementrange.h"

#include <cmath>

#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexscale.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidscale.h"
#include "evaluation/allowableweight.h"

namespace pavechart {
namespace {

// The sentence for a value outside the range its chart covers.
PavementProblem outside(PavementValue value, const char* name, double v, const char* unit,
                        const char* chart, const ValueRange& range, const std::string& on = {}) {
    // Numbers are written with reasonnumber's few digits, and `on` follows the unit, so the rigid
    // thickness sentence ends with its modulus.
    return {value, std::string(name) + " " + reasonnumber(v) + " " + unit +
                       " is outside the range the " + chart + " chart covers, " +
                       reasonnumber(range.low) + " to " + reasonnumber(range.high) + " " + unit +
                       on};
}

bool inside(const ValueRange& range, double v) {
    // Both ends are included; a NaN compares false and so lies outside.
    return range.low <= v && v <= range.high;
}

}  // namespace

ValueRange flexStrengthRange() {
    // The high end adds the most divisions at the last of the strength steps to the highest start.
    return {kStrengthScaleStartStep,
            kStrengthScaleStartCap + kMostDivisions * kStrengthSteps.back()};
}

ValueRange flexThicknessRange() {
    return {0, (kLevelOneScanSamples - 1) * kLevelOneScanStep};
}

ValueRange rigidModulusRange() {
    // The modulus values are indexed from 1, so these are the first and last entries.
    return {kModulusValues[1], kModulusValues[kModulusValues.size()]};
}

ValueRange rigidThicknessRange(double modulus) {
    // The slab samples are scaled by the modulus's factor c, then rounded inward to whole mm so
    // both ends stay inside the scaled range.
    const double c = modulusscale(modulus).c;
    return {std::ceil(c * kThicknessSamples[1]),
            std::floor(c * kThicknessSamples[kThicknessSamples.size()])};
}

std::optional<PavementProblem> flexiblePavementProblem(double strength, double thickness) {
    if (!std::isfinite(strength) || strength <= 0) {
        return PavementProblem{PavementValue::First,
                               "the subgrade bearing strength must be a number above 0 kN"};
    }
    // The finiteness test above runs first, so a NaN gets the sign sentence rather than a range
    // sentence with NaN printed in it.
    if (!inside(flexStrengthRange(), strength)) {
        return outside(PavementValue::First, "the subgrade bearing strength", strength, "kN",
                       "flexible", flexStrengthRange());
    }
    if (!std::isfinite(thickness) || thickness < 0) {
        return PavementProblem{PavementValue::Thickness,
                               "the pavement thickness must be a number of 0 mm or more"};
    }
    if (!inside(flexThicknessRange(), thickness)) {
        return outside(PavementValue::Thickness, "the pavement thickness", thickness, "mm",
                       "flexible", flexThicknessRange());
    }
    return std::nullopt;
}

std::optional<PavementProblem> rigidPavementProblem(double modulus, double thickness) {
    if (!std::isfinite(modulus) || modulus <= 0) {
        return PavementProblem{PavementValue::First,
                               "the bearing modulus must be a number above 0 MPa/m"};
    }
    if (!inside(rigidModulusRange(), modulus)) {
        return outside(PavementValue::First, "the bearing modulus", modulus, "MPa/m", "rigid",
                       rigidModulusRange());
    }
    if (!std::isfinite(thickness) || thickness <= 0) {
        return PavementProblem{PavementValue::Thickness,
                               "the slab thickness must be a number above 0 mm"};
    }
    const ValueRange slabs = rigidThicknessRange(modulus);
    if (!inside(slabs, thickness)) {
        return outside(PavementValue::Thickness, "the slab thickness", thickness, "mm", "rigid",
                       slabs, " on K = " + reasonnumber(modulus) + " MPa/m");
    }
    return std::nullopt;
}

}  // namespace pavechart
