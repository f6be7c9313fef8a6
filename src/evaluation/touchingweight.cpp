#include "evaluation/touchingweight.h"

#include "aircraft/loadlevels.h"
#include "numeric/failure.h"

namespace pavechart {

std::optional<double> touchingweight(const AircraftData& aircraft, double limit) {
    if (aircraft.NumTires <= 1 || !(limit > 0)) return std::nullopt;
    AircraftData tried = aircraft;
    const auto spacingAt = [&](double weight) {
        tried.Weight[1] = weight;
        tried.Weight[kLevelCount] = weight;
        loadlevels(tried);
        return tried.ClearSpacing[1];
    };
    try {
        if (spacingAt(limit) > 0) return std::nullopt;
        // Halved until the two ends meet: the lower end always keeps the
        // tires apart, so the model can be evaluated there.
        double apart = 0;
        double touching = limit;
        while (true) {
            const double middle = apart + (touching - apart) / 2;
            if (middle <= apart || middle >= touching) break;
            (spacingAt(middle) > 0 ? apart : touching) = middle;
        }
        return apart;
    } catch (const RunTimeFailure&) {
        return std::nullopt;
    }
}

}  // namespace pavechart
