/*
 * Turns an aircraft record and a weight into the gear that the rating methods load. It refuses
 * inputs that cannot be rated and converts the load, pressure and tire positions to lb, psi and
 * inches. It then places the typed leg left of the centre line and mirrors it when a track is
 * known.
 */
#include "classification/acrgear.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "aircraft/tirecount.h"
#include "classification/acrunits.h"

namespace pavechart::acr {

AcrGear acrGear(const AircraftData& aircraft, double weightKn) {
    // Each check is written as !(valid) so that a NaN, which fails every comparison, is refused
    // too.
    if (!(aircraft.NumTires >= 1 && aircraft.NumTires <= kMaxTires))
        throw std::invalid_argument("the main gear needs 1 to 20 tires");
    if (!(aircraft.TirePressure > 0 && std::isfinite(aircraft.TirePressure)))
        throw std::invalid_argument("the tire pressure must be positive");
    if (!(aircraft.PctMainGear > 0 && aircraft.PctMainGear <= 100))
        throw std::invalid_argument(
            "the percent weight on the main gear must lie above 0 and up to 100");
    if (!(weightKn > 0 && std::isfinite(weightKn)))
        throw std::invalid_argument("the weight must be positive");
    if (!(aircraft.MainGearTrack >= 0 && std::isfinite(aircraft.MainGearTrack)))
        throw std::invalid_argument("the main gear track must be positive, or 0 when not known");

    AcrGear gear;
    gear.wheelsPerLeg = tiresOfCount(aircraft.NumTires);
    // 1000 kN at 95 % gives 224,809 × 0.95 ≈ 213,569 lb, or 53,392 lb per tire on a 4-wheel leg.
    const double legLoadLb = weightKn * kKgPerKn / kKgPerLb * aircraft.PctMainGear / 100;
    gear.wheelLoad = legLoadLb / gear.wheelsPerLeg;
    gear.pressure = aircraft.TirePressure * kPsiPerMpa;
    // The record's x runs along the direction of travel and y across it.
    for (int i = 1; i <= gear.wheelsPerLeg; ++i) {
        // The axes swap here: Wheel.x takes the record's y.
        const Wheel w{aircraft.TireY[i] / kMmPerInch, aircraft.TireX[i] / kMmPerInch};
        if (!std::isfinite(w.x) || !std::isfinite(w.y))
            throw std::invalid_argument("a tire position is not a number");
        gear.leg.push_back(w);
    }
    auto [low, high] = std::minmax_element(
        gear.leg.begin(), gear.leg.end(), [](const Wheel& a, const Wheel& b) { return a.x < b.x; });
    const double centre = 0.5 * (low->x + high->x);
    const double halfWidth = 0.5 * (high->x - low->x);
    const double track = aircraft.MainGearTrack / kMmPerInch;
    // Tires at x = -10 and 30 in give a half width of 20, so a 1000 mm (39.37 in) track throws; a
    // track of 0 skips the check.
    if (track > 0 && track / 2 <= halfWidth)
        throw std::invalid_argument("the main gear track is narrower than the typed gear");
    // The aircraft's centre line is x = 0; the typed leg is the left one.
    for (const Wheel& w : gear.leg)
        gear.firstLeg.push_back({w.x - centre - track / 2, w.y});
    // Without a track both legs are the centred leg alone, and one main gear is counted.
    gear.bothLegs = gear.firstLeg;
    if (track > 0) {
        for (const Wheel& w : gear.firstLeg)
            gear.bothLegs.push_back({-w.x, w.y});
        gear.mainGearsCounted = 2;
    }
    return gear;
}

}  // namespace pavechart::acr
