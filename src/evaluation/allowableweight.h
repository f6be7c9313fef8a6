#pragma once

#include <functional>
#include <optional>
#include <string>

#include "evaluation/answer.h"

namespace pavechart {

// Allowable weights are solved to this many kN, well below the 0.01 kN an
// engineer reads, so that the ratio at the weight found is its value to
// about a millionth.
inline constexpr double kWeightTolerance = 1e-5;

// The heaviest operating weight (kN) the model holds for, and what happens
// there in the engineer's words: "where the two closest tires' imprints
// touch".
struct WeightCeiling {
    double weight = 0;
    std::string where;
};

// The operating weight (kN) at which `valueAt`(weight) equals `target`, for
// a value that grows with the weight (a required strength, a slab stress).
// Searched from `guess` between a millionth of `maximumWeight` and
// kWeightLimitFactor times it, or the ceiling where that is lower; beyond
// that there is no answer, and the reason names the end of the search. A
// model failure on the way is the answer.
Answer allowableweight(const std::function<double(double)>& valueAt, double target,
                       double maximumWeight, double guess,
                       const std::optional<WeightCeiling>& ceiling = std::nullopt);

// A few significant digits of a value for the reasons of a missing answer.
std::string reasonnumber(double value);

}  // namespace pavechart
