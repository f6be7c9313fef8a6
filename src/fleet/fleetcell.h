#pragma once

// One aircraft on one pavement: the figures of a cell of the fleet table.

#include <array>
#include <optional>
#include <string>

#include "classification/pcrcheck.h"
#include "evaluation/answer.h"
#include "fleet/fleetaircraft.h"
#include "fleet/overloadband.h"
#include "fleet/pavementrecord.h"

namespace pavechart {

// Why a cell has no ACR before classifyfleet, or without a code.
inline constexpr const char* kNotClassifiedYet = "classification not computed yet";
inline constexpr const char* kNoPublishedCode = "the pavement has no published code";

// The aircraft at its operating weight on the pavement, by the charts' own
// method: the figures the Evaluate panel gives for its maximum weight.
struct FleetCell {
    double weight = 0;  // kN, the operating weight
    // Flexible: required strength / S. Rigid: the stress under the origin of
    // the tire coordinates / 2.75 MPa.
    Answer overloadRatio;
    Answer stress;                          // MPa, rigid pavements only
    std::optional<OverloadBand> band;       // none when the ratio has no answer
    std::array<Answer, 4> allowableWeight;  // kN, by the chart's four curves
    // The aircraft's classification rating on the pavement type and subgrade
    // of the pavement's published code, at the operating weight, and what
    // the code says of it; filled by classifyfleet.
    Answer acr;
    std::optional<PcrVerdict> verdict;  // none when there is no ACR or no code
    std::string verdictReason;          // why there is no verdict
    bool tirePressureWithin = true;     // the tire pressure is within the code's category
};

// Rates the pavement for a prepared aircraft. A record that could not be
// made fails every figure with its problem. The classification is left
// for classifyfleet: the ACR says it is not computed yet. Never throws.
FleetCell ratecell(const PreparedAircraft& aircraft, const PavementRecord& pavement);

}  // namespace pavechart
