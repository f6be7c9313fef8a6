#pragma once

#include <QString>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"

namespace pavechart {

class RunTimeFailure;

// Why a chart could not be drawn, in the engineer's terms: the input that
// makes it impossible (no tires, a zero pressure, two tires in one place,
// ...) or the limit of the chart it runs past (more than 800 mm of slab at
// K = 10 MPa/m, ...), read from the box texts the chart was drawn from.
// The last line names the failed operation, for a report.
QString explainFailure(ChartKind chart, const InputTexts& texts, const RunTimeFailure& failure);

}  // namespace pavechart
