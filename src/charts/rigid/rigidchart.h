#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/drawingsurface.h"

namespace pavechart {

// The rigid chart command's drawing sequence on the chart window (twips),
// from reading Shape1 and getinputs to `show` at the very end. The caller has
// reset the window and armed its error trap: any RunTimeFailure leaves what
// was drawn (the window stays hidden) and propagates.
void rigidchartscreen(DrawingSurface& window, AircraftData& aircraft, const InputTexts& texts);

// The same for the printed page (millimetres), from getinputs to `enddoc`.
// A RunTimeFailure propagates without enddoc.
void rigidchartpaper(DrawingSurface& printer, AircraftData& aircraft, const InputTexts& texts);

}  // namespace pavechart
