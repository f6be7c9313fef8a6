/*
 * Maps each chart kind to its title and to its drawing sequence, flexchart or rigidchart. Both
 * switches cover every ChartKind.
 */
#include "charts/chartcatalogue.h"

#include "charts/flexible/flexchart.h"
#include "charts/rigid/rigidchart.h"

namespace pavechart {

const char* chartTitle(ChartKind kind) {
    switch (kind) {
        case ChartKind::Flexible:
            return "Flexible Design Chart";
        case ChartKind::Rigid:
            return "Rigid Design Chart";
    }
    // Reached only with a value outside the enumeration, which gets an empty title.
    return "";
}

void drawChart(DrawingSurface& surface, ChartKind kind, Device device, AircraftData& aircraft,
               const InputTexts& texts) {
    switch (kind) {
        case ChartKind::Flexible:
            flexchart(surface, device, aircraft, texts);
            return;
        case ChartKind::Rigid:
            rigidchart(surface, device, aircraft, texts);
            return;
    }
}

}  // namespace pavechart
