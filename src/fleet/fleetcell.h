#pragma once

// One aircraft on one pavement: the figures of a cell of the fleet table.

#include <array>
#include <optional>
#include <string>

#include "evaluation/answer.h"
#include "fleet/fleetaircraft.h"
#include "fleet/overloadband.h"
#include "fleet/pavementrecord.h"

namespace pavechart {

// What the pavement's published code says of the aircraft's classification.
enum class PcrVerdict { Within, Overload, Beyond };

// "within", "overload" or "beyond".
const char* pcrverdicttext(PcrVerdict verdict);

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
    Answer acr;                             // the aircraft's classification on this pavement
    std::optional<PcrVerdict> verdict;      // none when there is no ACR or no code
    std::string verdictReason;              // why there is no verdict
};

// Rates the pavement for a prepared aircraft. A record that could not be
// made fails every figure with its problem. Never throws.
FleetCell ratecell(const PreparedAircraft& aircraft, const PavementRecord& pavement);

}  // namespace pavechart
