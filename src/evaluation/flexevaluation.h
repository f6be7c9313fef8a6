#pragma once

#include <array>

#include "aircraft/aircraftdata.h"
#include "evaluation/answer.h"

namespace pavechart {

// Thickest pavement searched for a design thickness, mm.
inline constexpr double kFlexThicknessLimit = 4000;
// The overload ratios of the flexible chart's curves, as the chart writes
// them, in the order of kOverloadRatios.
inline constexpr std::array<const char*, 4> kOverloadRatioTexts{"1.00", "1.25", "1.50", "2.00"};

// Allowable weights are searched up to this many times the maximum weight.
inline constexpr double kWeightLimitFactor = 10;

// One operating weight on the evaluated pavement.
struct FlexLevelEvaluation {
    double weight = 0;                      // kN
    Answer requiredStrength;                // kN, flexstrength at the pavement's thickness
    Answer overloadRatio;                   // required strength / the subgrade's strength
    std::array<Answer, 4> designThickness;  // mm, by overload ratio 1.00, 1.25, 1.50, 2.00
};

// The flexible chart's reading of a pavement of subgrade bearing strength
// `strength` (kN) and equivalent granular thickness `thickness` (mm).
struct FlexEvaluation {
    double strength = 0;
    double thickness = 0;
    std::array<FlexLevelEvaluation, kLevelCount> levels;  // weight 1 (maximum) .. 5
    // kN, by overload ratio: the operating weight at which the pavement's
    // required strength is that ratio times the subgrade's.
    std::array<Answer, 4> allowableWeight;
};

// What a pavement asks of an aircraft at its maximum weight alone, without
// the design thicknesses: the overload ratio and the allowable weights, the
// very values evaluateflexible gives for level 1, computed the same way. A
// table of many aircraft on many pavements needs no more.
struct FlexRating {
    Answer requiredStrength;  // kN at the maximum weight
    Answer overloadRatio;
    std::array<Answer, 4> allowableWeight;  // kN, by overload ratio
};

// The rating of the pavement for an aircraft after getinputs and loadlevels,
// under the same conditions as evaluateflexible.
FlexRating rateflexible(const AircraftData& aircraft, double strength, double thickness);

// Evaluates the pavement for an aircraft after getinputs and loadlevels. The
// record is not changed: allowable weights are tried on a copy, whose tire
// loads and clear spacings loadlevels derives from the weight tried. A model
// failure is the answer of the one value it hits; nothing else throws.
// The pavement values must pass flexiblePavementProblem.
FlexEvaluation evaluateflexible(const AircraftData& aircraft, double strength, double thickness);

}  // namespace pavechart
