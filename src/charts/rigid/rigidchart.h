#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"

namespace pavechart {

// The rigid chart command's drawing sequence, from reading the plot square
// and getinputs to its last label. On the chart window (twips) the window is
// shown only at the very end; the caller has reset it. On the printed page
// (millimetres) the sequence ends with `enddoc`. The caller has armed its
// error trap: any RunTimeFailure leaves what was drawn (a window stays
// hidden, a page without enddoc) and propagates.
void rigidchart(DrawingSurface& surface, Device device, AircraftData& aircraft,
                const InputTexts& texts);

}  // namespace pavechart
