#pragma once

#include <QString>

#include "aircraft/aircraftdata.h"

namespace pavechart {

// The line the chart window shows with a rigid chart whose origin of the
// tire coordinates is not the gear's most loaded point (the most loaded
// point carries more than 1 % more stress), naming that point; an empty text
// otherwise. For a record after getinputs and loadlevels.
QString originnotice(const AircraftData& aircraft);

}  // namespace pavechart
