#pragma once

#include <functional>

#include "evaluation/answer.h"

namespace pavechart {

// Allowable weights are solved to this many kN, well below the 0.01 kN an
// engineer reads, so that the ratio at the weight found is its value to
// about a millionth.
inline constexpr double kWeightTolerance = 1e-5;

// The operating weight (kN) at which `valueAt`(weight) equals `target`, for
// a value that grows with the weight (a required strength, a slab stress).
// Searched from `guess` between a millionth of `maximumWeight` and
// kWeightLimitFactor times it; beyond that there is no answer. A model
// failure on the way is the answer.
Answer allowableweight(const std::function<double(double)>& valueAt, double target,
                       double maximumWeight, double guess);

// A few significant digits of a value for the reasons of a missing answer.
std::string reasonnumber(double value);

}  // namespace pavechart
