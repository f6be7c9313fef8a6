#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aircraft/aircraftdata.h"
#include "evaluation/answer.h"
#include "models/rigidcalc.h"

namespace pavechart {

// The slab of the check: the 2.75 MPa design thickness on this modulus at
// the maximum weight, as the chart's example reading takes it, under the
// origin; when the origin never carries that stress, under the tire nearest
// the gear's centroid.
inline constexpr double kOriginCheckModulus = 75;     // MPa/m
inline constexpr double kOriginCheckStrength = 2.75;  // MPa
// A point loaded this much more than the origin makes the chart understate
// the stress.
inline constexpr double kOriginCheckMargin = 0.01;

// A point of the slab and the stress the maximum weight causes there.
struct SlabPoint {
    std::string name;  // "origin", "tire 3", "centroid", "midway between tires 1 and 2"
    double x = 0;      // mm, in the tire coordinates as entered
    double y = 0;
    Answer stress;  // MPa
};

// Whether the origin of the tire coordinates, where the rigid chart takes
// the slab stress, is the gear's most loaded point.
struct OriginCheck {
    Answer thickness;  // mm, the slab of the check (see kOriginCheckModulus)
    SlabPoint origin;
    // Every tire centre, the centroid of the imprints and the point midway
    // between each pair of neighbouring tires (no third tire on or inside the
    // circle on the pair's centre distance), each point once.
    std::vector<SlabPoint> points;
    std::optional<std::size_t> mostLoaded;  // index into points; none when every point failed

    // The most loaded point carries more than kOriginCheckMargin more stress
    // than the origin (also when the origin's stress could not be computed).
    bool understated() const;
};

// The stress (MPa) at (x, y) mm of the tire coordinates: rigidcalc with the
// coordinates shifted so that the point is the origin. Throws RunTimeFailure.
double stressat(const AircraftData& aircraft, double x, double y, double h, double k, int level);

// The points of the check for the aircraft's imprints, without stresses.
std::vector<SlabPoint> checkpoints(const AircraftData& aircraft);

// Runs the check for an aircraft after getinputs and loadlevels. `thickness`
// is the slab of the check when the caller has it already; otherwise it is
// solved here. Nothing throws: failures are the answers they hit.
OriginCheck origincheck(const AircraftData& aircraft,
                        std::optional<Answer> thickness = std::nullopt);

}  // namespace pavechart
