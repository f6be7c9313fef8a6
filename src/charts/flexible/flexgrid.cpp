/*
 * Turns the chosen D into grid spacing and line counts, gives the tick values printed on the axes,
 * and draws the grey grid lines. flexgrid must run first. Its gx, gy and lines drive drawflexgrid,
 * and lastTick bounds both chart commands' tick loops.
 */
#include "charts/flexible/flexgrid.h"

#include "numeric/checked.h"

namespace pavechart {

FlexGrid flexgrid(const FlexChartData& chart, const FlexDevice& device) {
    FlexGrid grid;
    // checkedDiv throws when D = 0, the case where no axis combination was chosen. For example, W
    // = 150 mm and D = 10 give gx = 15 mm.
    grid.gx = checkedDiv(device.W, chart.D, "flexible chart: grid spacing");
    grid.gy = checkedDiv(device.H, chart.D, "flexible chart: grid spacing");
    grid.lines = roundToInt16(chart.D - 1.0, "flexible chart: grid lines");
    grid.lastTick = roundToInt16(chart.D, "flexible chart: tick values");
    return grid;
}

// For example, Smin = 20, dS = 10 and i = 4 give 60.
std::int16_t flexstrengthtick(const FlexChartData& chart, int i) {
    return roundToInt16(checkFinite(i * chart.dS + chart.Smin, "flexible chart: S tick value"),
                        "flexible chart: S tick value");
}

std::int16_t flexthicknesstick(const FlexChartData& chart, int i) {
    return roundToInt16(checkFinite(i * chart.dt + chart.t0, "flexible chart: t tick value"),
                        "flexible chart: t tick value");
}

void drawflexgrid(DrawingSurface& surface, const FlexDevice& device, const FlexGrid& grid) {
    for (int i = 1; i <= grid.lines; ++i) {
        const double x = device.L + i * grid.gx;
        surface.line(x, device.T, x, device.T + device.H, kGrey);
        const double y = device.T + i * grid.gy;
        surface.line(device.L, y, device.L + device.W, y, kGrey);
    }
}

}  // namespace pavechart
