#pragma once

#include <optional>
#include <string>
#include <utility>

#include "numeric/failure.h"

namespace pavechart {

// One number of an evaluation, or why there is none: the question has no
// answer in the range searched, or the model failed for this value alone.
struct Answer {
    std::optional<double> value;
    std::string reason;  // empty when there is a value

    static Answer of(double v) { return Answer{v, {}}; }
    static Answer none(std::string why) { return Answer{std::nullopt, std::move(why)}; }
    // "the model fails: division by zero (rigidcalc z)"
    static Answer failed(const RunTimeFailure& failure);

    bool has() const noexcept { return value.has_value(); }
};

// Runs `compute` and returns its value, or the model failure it threw.
template <typename Compute>
Answer answerof(Compute&& compute) {
    try {
        return Answer::of(compute());
    } catch (const RunTimeFailure& failure) {
        return Answer::failed(failure);
    }
}

}  // namespace pavechart
