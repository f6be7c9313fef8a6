// The aircraft classification ratings (ACR) of an aircraft on the flexible
// and rigid reference pavements, subgrade categories A to D.
#pragma once

#include <array>
#include <functional>
#include <stop_token>

#include "aircraft/aircraftdata.h"

namespace pavechart {

enum class PavementType { Flexible, Rigid };

// Subgrade strength categories: A high (200 MPa), B medium (120), C low (80),
// D ultra low (50).
enum class SubgradeCategory { A, B, C, D };
inline constexpr std::array<SubgradeCategory, 4> kSubgradeCategories{
    SubgradeCategory::A, SubgradeCategory::B, SubgradeCategory::C, SubgradeCategory::D};
char subgradeLetter(SubgradeCategory category);

// One rating and the reference pavement behind it.
struct ClassificationRating {
    double acr = 0;          // twice the derived single wheel load in hundreds of kg
    double thicknessMm = 0;  // flexible: surface and base together; rigid: the slab
    double dswlKg = 0;       // the derived single wheel load, at 1.50 MPa
};

// The aircraft's rating at a weight (kN) on one pavement and subgrade. The
// aircraft is the record as getinputs reads it, with its MainGearTrack: the
// flexible rating counts the typed main gear and its mirror image a track
// away, or the typed gear alone when the track is 0; the rigid rating counts
// the typed gear. Throws std::invalid_argument with an engineer's message
// for a gear that cannot be rated, RunTimeFailure for a failed computation.
ClassificationRating classificationRating(const AircraftData& aircraft, double weightKn,
                                          PavementType pavement, SubgradeCategory subgrade);

// All eight ratings at a weight.
struct ClassificationRatings {
    double weightKn = 0;
    double massKg = 0;
    int mainGearsCounted = 1;                      // by the flexible ratings
    std::array<ClassificationRating, 4> flexible;  // A to D
    std::array<ClassificationRating, 4> rigid;

    const ClassificationRating& at(PavementType pavement, SubgradeCategory subgrade) const;
};

// Called after each of the eight ratings with the number done so far.
using RatingProgress = std::function<void(int done)>;

// The eight ratings, flexible D to A (each search starting from the last),
// then rigid A to D. A stop request is honoured between two ratings by
// throwing RatingsStopped.
ClassificationRatings classificationRatings(const AircraftData& aircraft, double weightKn,
                                            const RatingProgress& progress = {},
                                            std::stop_token stop = {});

struct RatingsStopped {};

// The main gears the flexible ratings count: 2 with a track, else 1.
int mainGearsCounted(const AircraftData& aircraft);

// The aircraft's mass in kg at a weight in kN.
double massOfWeight(double weightKn);

}  // namespace pavechart
