#pragma once

#include <QString>
#include <future>

#include "aircraft/aircraftdata.h"

namespace pavechart {

// The line the chart window shows with a rigid chart whose origin of the
// tire coordinates is not the gear's most loaded point (the most loaded
// point carries more than 1 % more stress), naming that point; an empty text
// otherwise. For a record after getinputs and loadlevels.
QString originnotice(const AircraftData& aircraft);

// The same line for the rigid chart about to be drawn from `texts` into
// `aircraft`, worked out on another thread while the chart is drawn: the
// check costs about half as much as the chart itself. It reads its own copy
// of the record, taken now and filled as the chart fills it; a chart that
// fails gives an empty line.
std::future<QString> originnoticeforchart(const AircraftData& aircraft, const InputTexts& texts);

}  // namespace pavechart
