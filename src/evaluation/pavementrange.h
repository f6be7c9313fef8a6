// The pavement values the charts are drawn for, and the check that refuses a pavement outside them.
#pragma once

#include <optional>
#include <string>

namespace pavechart {

// A closed range of one pavement value, in that value's unit.
struct ValueRange {
    double low = 0;
    double high = 0;
};

// S (kN): from the lowest start of the flexible chart's S scale to the
// highest end any of its grids reaches.
ValueRange flexStrengthRange();
// t (mm): from the bare subgrade to the thickest the chart's scan of level 1
// reaches; no flexible chart is drawn past it.
ValueRange flexThicknessRange();
// K (MPa/m): the ends of the rigid chart's modulus scale.
ValueRange rigidModulusRange();
// h (mm) on bearing modulus `modulus`: the chart's slab samples on its
// weakest subgrade, carried to the modulus by the chart's own scaling (the
// model depends on h and K through h^3 / K alone), in whole mm inside them.
// Thinner slabs, where the model's stress falls towards 0 and then below, and
// thicker ones are never drawn. The modulus must lie in rigidModulusRange.
ValueRange rigidThicknessRange(double modulus);

// The value of a pavement that a problem is with.
enum class PavementValue {
    First,      // S (kN) of a flexible pavement, K (MPa/m) of a rigid one
    Thickness,  // t or h (mm)
};

struct PavementProblem {
    PavementValue value = PavementValue::First;
    // In the engineer's words, naming the value and the range it must lie in:
    // "the slab thickness 0.35 mm is outside the range the rigid chart
    // covers, 40 to 1565 mm on K = 75 MPa/m".
    std::string sentence;
};

// Why a pavement cannot be evaluated, or nothing when it can: each value must
// be a finite number of its sign, then lie in its range above. The first
// value (S or K) is checked before the thickness.
std::optional<PavementProblem> flexiblePavementProblem(double strength, double thickness);
std::optional<PavementProblem> rigidPavementProblem(double modulus, double thickness);

}  // namespace pavechart
