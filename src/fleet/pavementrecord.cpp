/*
 * Checks a pavement's values with the flexible or rigid range check its kind selects, giving the
 * problem's sentence or an empty string.
 */
#include "fleet/pavementrecord.h"

#include "evaluation/pavementrange.h"

namespace pavechart {

std::string pavementrecordproblem(const PavementRecord& pavement) {
    const std::optional<PavementProblem> problem =
        pavement.kind == ChartKind::Flexible
            ? flexiblePavementProblem(pavement.strengthOrModulus, pavement.thickness)
            : rigidPavementProblem(pavement.strengthOrModulus, pavement.thickness);
    return problem ? problem->sentence : std::string();
}

}  // namespace pavechart
