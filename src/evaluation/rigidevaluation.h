#pragma once

#include <array>

#include "aircraft/aircraftdata.h"
#include "evaluation/answer.h"
#include "evaluation/origincheck.h"

namespace pavechart {

// The range of slabs searched for a design thickness, mm.
inline constexpr double kRigidThicknessLow = 20;
inline constexpr double kRigidThicknessHigh = 2000;

// The rigid chart's flexural strengths as the chart writes them, in the
// order of kFlexuralStrengths.
inline constexpr std::array<const char*, 4> kStrengthTexts{"2.75", "3.50", "4.10", "5.50"};

// One operating weight on the evaluated slab.
struct RigidLevelEvaluation {
    double weight = 0;                      // kN
    Answer stress;                          // MPa under the origin of the tire coordinates
    std::array<Answer, 4> designThickness;  // mm, by strength 2.75, 3.50, 4.10, 5.50 MPa
};

// The rigid chart's reading of a slab `thickness` mm thick on a subgrade of
// bearing modulus `modulus` MPa/m, with the origin check of the aircraft.
struct RigidEvaluation {
    double modulus = 0;
    double thickness = 0;
    std::array<RigidLevelEvaluation, kLevelCount> levels;  // weight 1 (maximum) .. 5
    // kN, by strength: the weight whose stress on the slab equals it.
    std::array<Answer, 4> allowableWeight;
    OriginCheck origin;
};

// How many of the chart's four strengths a stress reaches: 0 below 2.75 MPa,
// 1 from 2.75 up to 3.50, ..., 4 from 5.50 up.
int strengthsreached(double stress);

// The thickness (mm) at which the stress of `imprints` on `modulus` equals
// `strength`, searched outward from `guess` within the range above. The
// stress falls as the slab thickens, which the chart relies on too.
Answer rigiddesignthickness(const RigidImprints& imprints, double modulus, double strength,
                            double guess);

// What a slab asks of an aircraft at its maximum weight alone, without the
// design thicknesses and the origin check (which depends on the aircraft
// only): the stress under the origin and the allowable weights, the very
// values evaluaterigid gives, computed the same way.
struct RigidRating {
    Answer stress;                          // MPa under the origin at the maximum weight
    std::array<Answer, 4> allowableWeight;  // kN, by strength
};

// The rating of the slab for an aircraft after getinputs and loadlevels,
// under the same conditions as evaluaterigid.
RigidRating raterigid(const AircraftData& aircraft, double modulus, double thickness);

// Evaluates the slab for an aircraft after getinputs and loadlevels, without
// changing the record. A model failure is the answer of the one value it
// hits; nothing else throws. The values must pass rigidPavementProblem.
RigidEvaluation evaluaterigid(const AircraftData& aircraft, double modulus, double thickness);

}  // namespace pavechart
