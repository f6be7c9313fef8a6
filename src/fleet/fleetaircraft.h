#pragma once

// An aircraft of the fleet and its record at the weight the fleet table rates it.

#include <optional>
#include <string>

#include "aircraft/aircraftdata.h"

namespace pavechart {

// One aircraft of the fleet: the texts of its input boxes, as its file or
// the input window holds them, and the weight it operates at.
struct FleetAircraft {
    std::string name;  // as the table names it
    std::string source;
    InputTexts texts;
    std::string track;                      // the main gear track box's text (cm); empty: not known
    std::optional<double> operatingWeight;  // kN; none: the maximum weight of its boxes
};

// The aircraft's record ready to be rated, or why there is none.
struct PreparedAircraft {
    AircraftData record;  // after getinputs and loadlevels; Weight[1] is the operating weight
    std::string problem;  // empty when the record was made

    double weight() const { return record.Weight[1]; }
};

// Reads the record as a chart command does (getinputs, loadlevels) with the
// operating weight in place of the maximum weight, so that every figure is
// the one the charts and the Evaluate panel give for the aircraft with that
// weight typed as its maximum, and with its main gear track for the
// classification ratings. The minimum weight is kept: it shapes only the
// lighter levels, which the table does not use. Never throws.
PreparedAircraft prepareaircraft(const FleetAircraft& aircraft);

// Why an operating weight cannot be used, or an empty text.
std::string operatingweightproblem(double weight);

}  // namespace pavechart
