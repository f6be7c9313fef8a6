/*
 * Prepares a fleet aircraft for rating. An operating weight, when given, is checked first; then
 * the boxes and track are read, the weight replaces the maximum and the load levels are derived.
 * Any computing failure becomes a problem text instead of an exception.
 */
#include "fleet/fleetaircraft.h"

#include <cmath>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "aircraft/maingeartrack.h"
#include "numeric/failure.h"

namespace pavechart {

std::string operatingweightproblem(double weight) {
    // NaN, infinities, zero and negative weights are all refused; e.g. -5 or 0 kN gives this text.
    if (!std::isfinite(weight) || weight <= 0) {
        return "the operating weight must be a number above 0 kN";
    }
    return {};
}

PreparedAircraft prepareaircraft(const FleetAircraft& aircraft) {
    PreparedAircraft prepared;
    if (aircraft.operatingWeight) {
        prepared.problem = operatingweightproblem(*aircraft.operatingWeight);
        if (!prepared.problem.empty()) return prepared;
    }
    try {
        getinputs(prepared.record, aircraft.texts);
        readMainGearTrack(prepared.record, aircraft.track);
        // Set before loadlevels, so the levels are derived from the operating weight rather than
        // the boxes' maximum.
        if (aircraft.operatingWeight) prepared.record.Weight[1] = *aircraft.operatingWeight;
        loadlevels(prepared.record);
    } catch (const RunTimeFailure& failure) {
        prepared.problem = "the charts cannot be computed for this aircraft: " +
                           std::string(failureKindName(failure.kind())) + " (" + failure.detail() +
                           ")";
    }
    return prepared;
}

}  // namespace pavechart
