#include "fleet/pavementrecord.h"

#include "evaluation/pavement.h"

namespace pavechart {

std::string pavementrecordproblem(const PavementRecord& pavement) {
    return pavement.kind == ChartKind::Flexible
               ? flexiblepavementproblem(pavement.strengthOrModulus, pavement.thickness)
               : rigidpavementproblem(pavement.strengthOrModulus, pavement.thickness);
}

}  // namespace pavechart
