#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"

namespace pavechart {

// Prepares the surface for a chart: the window keeps its drawing and is
// cleared to white, the page switches to millimetres; then a solid pen of
// width 2 for the frame.
void openchart(DrawingSurface& surface, Device device);

// The header box, the plot box and the two header dividers (boxes at pen
// width 2, then pen width 1 for the lines and everything after).
void drawframe(DrawingSurface& surface, Device device);

// Sets the font size (6 on screen, 12 on paper), then the bilingual chart
// titles, the aircraft's name, main-gear share and tire pressure, and the
// chart's four axis titles.
void drawheader(DrawingSurface& surface, Device device, ChartKind kind,
                const AircraftData& aircraft);

// The plan of the main gear: one flat ellipse per tire and the x and y
// dimensions. Throws RunTimeFailure on a tire count outside the 16-bit range
// or beyond the 20 tires.
void drawgeardiagram(DrawingSurface& surface, Device device, const AircraftData& aircraft);

}  // namespace pavechart
