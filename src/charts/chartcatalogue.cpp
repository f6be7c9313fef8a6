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
    return "";
}

void drawChart(DrawingSurface& surface, ChartKind kind, Device device, AircraftData& aircraft,
               const InputTexts& texts) {
    const bool screen = device == Device::Screen;
    switch (kind) {
        case ChartKind::Flexible:
            screen ? flexchartscreen(surface, aircraft, texts)
                   : flexchartpaper(surface, aircraft, texts);
            return;
        case ChartKind::Rigid:
            screen ? rigidchartscreen(surface, aircraft, texts)
                   : rigidchartpaper(surface, aircraft, texts);
            return;
    }
}

}  // namespace pavechart
