/*
 * Finds the weight at which a model value rises to a target, by an increasing root search from a
 * millionth of the maximum weight up to kWeightLimitFactor times it. The top is cut to a ceiling
 * where one ends the model first. A model failure is retried once from the maximum weight, and
 * each search outcome becomes an Answer with a weight, a reason or the failure.
 */
#include "evaluation/allowableweight.h"

#include <cmath>
#include <cstdio>

#include "evaluation/flexevaluation.h"
#include "numeric/rootfinder.h"

namespace pavechart {

// Six significant digits in %g form: 1234567 becomes "1.23457e+06", 150 stays "150".
std::string reasonnumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

Answer allowableweight(const std::function<double(double)>& valueAt, double target,
                       double maximumWeight, double guess,
                       const std::optional<WeightCeiling>& ceiling) {
    if (!(maximumWeight > 0)) return Answer::none("the maximum weight is not above 0 kN");
    MonotoneSearch search;
    search.lo = maximumWeight * 1e-6;
    search.hi = maximumWeight * kWeightLimitFactor;
    const bool ceilingEnds = ceiling && ceiling->weight < search.hi;
    if (ceilingEnds) {
        // A ceiling at or below the bottom of the search leaves no weight to search, so the
        // ceiling itself becomes the reason.
        if (!(ceiling->weight > search.lo)) {
            return Answer::none("the model holds only below " + reasonnumber(ceiling->weight) +
                                " kN, " + ceiling->where);
        }
        search.hi = ceiling->weight;
    }
    // A guess that is not a positive finite number is replaced by the maximum weight.
    search.guess = std::isfinite(guess) && guess > 0 ? guess : maximumWeight;
    search.increasing = true;
    search.tolerance = kWeightTolerance;
    RootResult root;
    try {
        root = findmonotoneroot([&](double w) { return valueAt(w) - target; }, search);
    } catch (const RunTimeFailure& failure) {
        // The guess may lie where the model fails (tires that touch under a
        // heavy load) beyond a root it would reach from the maximum weight,
        // where the chart itself has evaluated the model.
        if (search.guess == maximumWeight) return Answer::failed(failure);
        // The retry starts from the maximum weight with the same bracket; a second failure is
        // returned as it is.
        search.guess = maximumWeight;
        try {
            root = findmonotoneroot([&](double w) { return valueAt(w) - target; }, search);
        } catch (const RunTimeFailure& again) {
            return Answer::failed(again);
        }
    }
    switch (root.outcome) {
        case RootOutcome::Found:
            return Answer::of(root.x);
        case RootOutcome::AboveRange:
            if (ceilingEnds) {
                return Answer::none("beyond " + reasonnumber(search.hi) + " kN, " + ceiling->where +
                                    " and the model ends");
            }
            return Answer::none("beyond 10 times the maximum weight (" + reasonnumber(search.hi) +
                                " kN)");
        // Below range means the value already exceeds the target at the bottom of the search,
        // since the value increases with weight.
        case RootOutcome::BelowRange:
            break;
    }
    return Answer::none("exceeded already at " + reasonnumber(search.lo) + " kN");
}

}  // namespace pavechart
