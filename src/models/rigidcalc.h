#pragma once

#include <vector>

#include "aircraft/aircraftdata.h"
#include "numeric/array1.h"

namespace pavechart {

// Largest flexural stress (MPa) at the origin of the tire coordinates in a
// concrete slab h mm thick on a subgrade of bearing modulus k MPa/m, under the
// main gear at load level `level` (1..5). Each tire imprint is an ellipse of
// the tire's contact area; the moments are integrated over the 72 segments of
// each imprint's outline with the Kelvin series. Throws RunTimeFailure:
// level outside 1..5, k = 0 or h = 0, a zero pressure or tire count, a
// negative contact area, more than 20 imprints, an outline point at the
// origin or a segment subtending a right angle there, no imprint at all
// (S2 exactly 0), overflow.
double rigidcalc(const AircraftData& aircraft, double h, double k, int level);

// The part of rigidcalc that depends on the gear and the load level but not
// on the slab: every segment of every imprint outline as seen from the
// origin. Building it once per level and evaluating many thicknesses gives
// exactly rigidcalc's values, in the same order of operations.
class RigidImprints {
public:
    RigidImprints(const AircraftData& aircraft, int level);

    // rigidcalc(aircraft, h, k, level) for the aircraft and level given above.
    double stress(double h, double k) const;

private:
    struct Segment {
        double rSum;   // r[i+1] + r[i]
        double angle;  // subtended angle, arctan(sn / sqrt(1 - sn^2))
        double csSn;   // cs * sn
        double ssSn;   // ss * sn
    };
    static constexpr int kSegmentsPerImprint = 72;

    double tirePressure_ = 0.0;
    // Tire 1's segments first, each imprint's in outline order: the order
    // in which the sums take them.
    std::vector<Segment> segments_;
};

}  // namespace pavechart
