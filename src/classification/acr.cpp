/*
 * Computes aircraft classification ratings. It builds the rated gear from the aircraft and weight,
 * rates it on each subgrade's modulus, and converts the inch and pound results to millimetres and
 * kilograms. The batch function chains the flexible searches so that each starts from the previous
 * result, reports progress, and polls the stop token between ratings.
 */
#include "classification/acr.h"

#include "classification/acrgear.h"
#include "classification/acrunits.h"
#include "classification/flexiblerating.h"
#include "classification/referencepavements.h"
#include "classification/rigidrating.h"

namespace pavechart {
namespace {

ClassificationRating inMetric(const acr::Rating& rating) {
    return {rating.acr, rating.thickness * acr::kMmPerInch, rating.dswl * acr::kKgPerLb};
}

// Relies on the enum order A to D giving 0 to 3, which is the index of the rating arrays and of
// subgradeModulusPsi.
int indexOf(SubgradeCategory subgrade) {
    return static_cast<int>(subgrade);
}

}  // namespace

char subgradeLetter(SubgradeCategory category) {
    return static_cast<char>('A' + indexOf(category));
}

const ClassificationRating& ClassificationRatings::at(PavementType pavement,
                                                      SubgradeCategory subgrade) const {
    return (pavement == PavementType::Flexible ? flexible : rigid)[indexOf(subgrade)];
}

int mainGearsCounted(const AircraftData& aircraft) {
    return aircraft.MainGearTrack > 0 ? 2 : 1;
}

double massOfWeight(double weightKn) {
    return weightKn * acr::kKgPerKn;
}

ClassificationRating classificationRating(const AircraftData& aircraft, double weightKn,
                                          PavementType pavement, SubgradeCategory subgrade) {
    const acr::AcrGear gear = acr::acrGear(aircraft, weightKn);
    const double modulus = acr::subgradeModulusPsi(indexOf(subgrade));
    if (pavement == PavementType::Rigid) return inMetric(acr::rigidRating(gear, modulus));
    // A lone flexible rating starts its search from firstBaseGuess rather than from another
    // subgrade's result.
    return inMetric(acr::flexibleRating(gear, modulus, acr::firstBaseGuess(gear)));
}

ClassificationRatings classificationRatings(const AircraftData& aircraft, double weightKn,
                                            const RatingProgress& progress, std::stop_token stop) {
    const acr::AcrGear gear = acr::acrGear(aircraft, weightKn);
    ClassificationRatings out;
    out.weightKn = weightKn;
    out.massKg = massOfWeight(weightKn);
    out.mainGearsCounted = gear.mainGearsCounted;
    int done = 0;
    // Progress is reported before the stop check, so the caller sees the count even when a stop
    // then throws. A stop pending after the eighth rating still throws, and the caller gets no
    // result.
    auto step = [&] {
        ++done;
        if (progress) progress(done);
        if (stop.stop_requested()) throw RatingsStopped{};
    };
    if (stop.stop_requested()) throw RatingsStopped{};
    // A weaker subgrade needs a thicker base: each search starts below the last.
    double guess = acr::firstBaseGuess(gear);
    const double surface = acr::flexibleSurfaceThickness(gear.wheelsPerLeg);
    for (int c = 3; c >= 0; --c) {
        const acr::Rating r = acr::flexibleRating(gear, acr::subgradeModulusPsi(c), guess);
        out.flexible[c] = inMetric(r);
        // r.thickness is still in inches here, and subtracting the surface layer leaves the base
        // part that scales the next search's start.
        guess = acr::kNextGuess * (r.thickness - surface);
        step();
    }
    for (int c = 0; c < 4; ++c) {
        out.rigid[c] = inMetric(acr::rigidRating(gear, acr::subgradeModulusPsi(c)));
        step();
    }
    return out;
}

}  // namespace pavechart
