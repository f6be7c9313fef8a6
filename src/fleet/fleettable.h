#pragma once

// The fleet table: every aircraft of a fleet on every pavement of an aerodrome.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "evaluation/origincheck.h"
#include "fleet/fleetaircraft.h"
#include "fleet/fleetcell.h"
#include "fleet/pavementrecord.h"

namespace pavechart {

// One aircraft as the table rated it.
struct FleetRow {
    std::string name;
    std::string source;
    double weight = 0;    // kN, the operating weight; 0 when the record could not be made
    std::string problem;  // why the record could not be made, else empty
    // The rigid figures take the stress under the origin of the tire
    // coordinates: whether that is the gear's most loaded point. Computed
    // when the table has a rigid pavement and the record was made.
    std::optional<OriginCheck> origin;
};

struct FleetTable {
    std::vector<PavementRecord> pavements;
    std::vector<FleetRow> aircraft;
    std::vector<FleetCell> cells;  // aircraft by aircraft, each on every pavement in order
    // By pavement: the aircraft of the highest overload ratio (the first of
    // equals); none when no aircraft has a ratio on it.
    std::vector<std::optional<std::size_t>> governing;

    const FleetCell& cell(std::size_t aircraftIndex, std::size_t pavementIndex) const {
        return cells.at(aircraftIndex * pavements.size() + pavementIndex);
    }
};

// The row of one prepared aircraft, with its origin check when `rigid`.
FleetRow fleetrow(const FleetAircraft& aircraft, const PreparedAircraft& prepared, bool rigid);

// The governing aircraft of every pavement of a table whose cells are filled.
std::vector<std::optional<std::size_t>> governingaircraft(const FleetTable& table);

// Rates every aircraft on every pavement. The pavements must pass
// pavementrecordproblem. Never throws but for want of memory.
FleetTable evaluatefleet(const std::vector<FleetAircraft>& fleet,
                         const std::vector<PavementRecord>& pavements);

}  // namespace pavechart
