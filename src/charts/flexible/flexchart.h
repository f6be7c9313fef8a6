#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"

namespace pavechart {

// The flexible chart command's drawing sequence, from getinputs to the last
// label: header and gear plan, load levels, scales, grid, curves, weight
// lines, example path and labels. On the chart window (twips) the window is
// shown once the axes are found; the caller has reset it. On the printed page
// (millimetres) the sequence ends with `enddoc`. The caller has armed its
// error trap: any RunTimeFailure leaves what was drawn and propagates (the
// page without enddoc).
void flexchart(DrawingSurface& surface, Device device, AircraftData& aircraft,
               const InputTexts& texts);

}  // namespace pavechart
