#pragma once

#include <cstdint>

#include "charts/drawingsurface.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"

namespace pavechart {

// The grid of the flexible plot: D divisions on each axis.
struct FlexGrid {
    double gx = 0;              // W / D, device units between vertical grid lines
    double gy = 0;              // H / D, between horizontal grid lines
    std::int16_t lines = 0;     // grid lines on each axis, R(D - 1)
    std::int16_t lastTick = 0;  // tick values at i = 0, 2, 4, ... up to R(D)
};

// Grid spacing for the chosen axes. Throws RunTimeFailure (division by zero)
// when the axis search chose nothing (D = 0): this is where such a chart ends.
FlexGrid flexgrid(const FlexChartData& chart, const FlexDevice& device);

// The S value printed at tick i on the top edge, R(i * dS + Smin), and the t
// value printed at tick i on the bottom edge, R(i * dt + t0). Throw
// RunTimeFailure (overflow) when the value leaves the 16-bit range.
std::int16_t flexstrengthtick(const FlexChartData& chart, int i);
std::int16_t flexthicknesstick(const FlexChartData& chart, int i);

// The grey grid lines in the current pen: for i = 1 to R(D - 1) the vertical
// line at L + i * gx from T to T + H, then the horizontal one at T + i * gy
// from L to L + W.
void drawflexgrid(DrawingSurface& surface, const FlexDevice& device, const FlexGrid& grid);

}  // namespace pavechart
