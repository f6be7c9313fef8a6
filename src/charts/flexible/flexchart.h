#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/drawingsurface.h"

namespace pavechart {

// The flexible chart command's drawing sequence on the chart window (twips),
// from getinputs to the last label: header and gear plan, load levels, scales,
// `show`, grid, curves, weight lines, example path and labels. The caller has
// reset the window and armed its error trap: any RunTimeFailure leaves what
// was drawn and propagates.
void flexchartscreen(DrawingSurface& window, AircraftData& aircraft, const InputTexts& texts);

// The same for the printed page (millimetres), from getinputs to `enddoc`.
// A RunTimeFailure propagates without enddoc.
void flexchartpaper(DrawingSurface& printer, AircraftData& aircraft, const InputTexts& texts);

}  // namespace pavechart
