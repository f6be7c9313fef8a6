#include "evaluation/flexevaluation.h"

#include <cstddef>

#include "aircraft/loadlevels.h"
#include "charts/flexible/flextrace.h"
#include "evaluation/allowableweight.h"
#include "evaluation/touchingweight.h"
#include "models/flexstrength.h"
#include "numeric/rootfinder.h"

namespace pavechart {
namespace {

constexpr double kThicknessTolerance = 0.01;  // mm
// The scan for design thicknesses, from the limit down to 0 mm. The chart is
// read from its top down, so of several thicknesses with the same required
// strength the thickest is the reading; the scan finds it first.
constexpr int kScanSteps = 160;
constexpr double kScanStep = kFlexThicknessLimit / kScanSteps;

std::array<Answer, 4> designThicknesses(const AircraftData& aircraft, int level, double strength) {
    std::array<Answer, 4> out;
    std::array<bool, 4> done{};
    const auto required = [&](double t) { return flexstrength(aircraft, t, level); };
    std::size_t open = out.size();
    try {
        double tHigh = kFlexThicknessLimit;
        double sHigh = required(tHigh);
        for (std::size_t r = 0; r < out.size(); ++r) {
            if (sHigh > kOverloadRatios[r] * strength) {
                out[r] =
                    Answer::none("needs more than " + reasonnumber(kFlexThicknessLimit) + " mm");
                done[r] = true;
                --open;
            }
        }
        for (int i = kScanSteps - 1; i >= 0 && open > 0; --i) {
            const double tLow = i * kScanStep;
            const double sLow = required(tLow);
            for (std::size_t r = 0; r < out.size(); ++r) {
                const double target = kOverloadRatios[r] * strength;
                if (done[r] || sLow < target) continue;
                done[r] = true;
                --open;
                out[r] = answerof([&] {
                    return findroot([&](double t) { return required(t) - target; }, tLow,
                                    sLow - target, tHigh, sHigh - target, kThicknessTolerance);
                });
            }
            tHigh = tLow;
            sHigh = sLow;
        }
        for (std::size_t r = 0; r < out.size(); ++r) {
            if (!done[r]) {
                out[r] = Answer::none(std::string("the overload ratio is below ") +
                                      kOverloadRatioTexts[r] + " even at 0 mm");
            }
        }
    } catch (const RunTimeFailure& failure) {
        for (std::size_t r = 0; r < out.size(); ++r) {
            if (!done[r]) out[r] = Answer::failed(failure);
        }
    }
    return out;
}

// The required strength at `level` and its ratio to the subgrade's strength.
void levelRatio(const AircraftData& aircraft, double strength, double thickness, int level,
                Answer& required, Answer& ratio) {
    required = answerof([&] { return flexstrength(aircraft, thickness, level); });
    ratio = required.has() ? Answer::of(*required.value / strength) : required;
}

std::array<Answer, 4> allowableWeights(const AircraftData& aircraft, double strength,
                                       double thickness, const Answer& atMaximum) {
    // The weight tried is the maximum and the minimum of the copy, so that
    // loadlevels derives all five levels, level 1 among them, from it alone.
    AircraftData tried = aircraft;
    const auto requiredAt = [&](double weight) {
        tried.Weight[1] = weight;
        tried.Weight[kLevelCount] = weight;
        loadlevels(tried);
        return flexstrength(tried, thickness, 1);
    };
    const double maximum = aircraft.Weight[1];
    // Past the weight at which the closest tires touch the model has no
    // value; the search ends there and says so.
    std::optional<WeightCeiling> ceiling;
    if (const std::optional<double> touching =
            touchingweight(aircraft, maximum * kWeightLimitFactor)) {
        ceiling = WeightCeiling{*touching, "where the two closest tires' imprints touch"};
    }
    std::array<Answer, 4> out;
    for (std::size_t r = 0; r < out.size(); ++r) {
        const double target = kOverloadRatios[r] * strength;
        // The required strength grows about in proportion to the weight.
        const double guess =
            atMaximum.has() && *atMaximum.value > 0 ? maximum * target / *atMaximum.value : maximum;
        out[r] = allowableweight(requiredAt, target, maximum, guess, ceiling);
    }
    return out;
}

}  // namespace

FlexRating rateflexible(const AircraftData& aircraft, double strength, double thickness) {
    FlexRating rating;
    levelRatio(aircraft, strength, thickness, 1, rating.requiredStrength, rating.overloadRatio);
    rating.allowableWeight =
        allowableWeights(aircraft, strength, thickness, rating.requiredStrength);
    return rating;
}

FlexEvaluation evaluateflexible(const AircraftData& aircraft, double strength, double thickness) {
    FlexEvaluation e;
    e.strength = strength;
    e.thickness = thickness;
    for (int level = 1; level <= kLevelCount; ++level) {
        FlexLevelEvaluation& l = e.levels[static_cast<std::size_t>(level - 1)];
        l.weight = aircraft.Weight[level];
        levelRatio(aircraft, strength, thickness, level, l.requiredStrength, l.overloadRatio);
        l.designThickness = designThicknesses(aircraft, level, strength);
    }
    e.allowableWeight =
        allowableWeights(aircraft, strength, thickness, e.levels[0].requiredStrength);
    return e;
}

}  // namespace pavechart
