/*
 * Builds the fleet table. Each aircraft is prepared once and gives its row and its cells on every
 * pavement in order. The governing aircraft of each pavement is then picked from the filled cells.
 */
#include "fleet/fleettable.h"

#include <algorithm>

namespace pavechart {

FleetRow fleetrow(const FleetAircraft& aircraft, const PreparedAircraft& prepared, bool rigid) {
    FleetRow row;
    row.name = aircraft.name;
    row.source = aircraft.source;
    row.problem = prepared.problem;
    if (prepared.problem.empty()) {
        row.weight = prepared.weight();
        // The origin check is made for every aircraft whose record was made, once any pavement of
        // the table is rigid.
        if (rigid) row.origin = origincheck(prepared.record);
    }
    return row;
}

std::vector<std::optional<std::size_t>> governingaircraft(const FleetTable& table) {
    std::vector<std::optional<std::size_t>> governing(table.pavements.size());
    for (std::size_t p = 0; p < table.pavements.size(); ++p) {
        double highest = 0;
        for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
            const Answer& ratio = table.cell(a, p).overloadRatio;
            // The first aircraft with a ratio is taken whatever its value; later ones replace it
            // only when strictly higher, so ratios 0.8, 1.2, 1.2 make aircraft 1 govern.
            if (ratio.has() && (!governing[p] || *ratio.value > highest)) {
                governing[p] = a;
                highest = *ratio.value;
            }
        }
    }
    return governing;
}

FleetTable evaluatefleet(const std::vector<FleetAircraft>& fleet,
                         const std::vector<PavementRecord>& pavements) {
    FleetTable table;
    table.pavements = pavements;
    const bool rigid = std::any_of(pavements.begin(), pavements.end(),
                                   [](const auto& p) { return p.kind == ChartKind::Rigid; });
    // Cells are pushed in the aircraft-by-aircraft order that cell() reads them.
    table.cells.reserve(fleet.size() * pavements.size());
    for (const FleetAircraft& aircraft : fleet) {
        const PreparedAircraft prepared = prepareaircraft(aircraft);
        table.aircraft.push_back(fleetrow(aircraft, prepared, rigid));
        for (const PavementRecord& pavement : pavements)
            table.cells.push_back(ratecell(prepared, pavement));
    }
    table.governing = governingaircraft(table);
    return table;
}

}  // namespace pavechart
