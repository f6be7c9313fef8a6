#pragma once

#include <optional>

#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidgeometry.h"

namespace pavechart {

// The values of a chart's three scales at a point of its plot: what an
// engineer reads off the chart with a ruler there.
struct ScaleReading {
    double top;     // top scale at x: S (kN) or K (MPa/m)
    double left;    // vertical scale at y: t or h (mm)
    double bottom;  // bottom scale at x: t or h (mm)
};

// The flexible chart's scales at (x, y) in the device's units: S along the
// top, t down the vertical axis from ttop, t again along the bottom from
// t0. None outside the plot rectangle, edges included in it. Throws
// RunTimeFailure where the chart's own mappings would (no axis chosen).
std::optional<ScaleReading> flexscalereading(const FlexChartData& chart, const FlexDevice& device,
                                             double x, double y);

// The rigid chart's scales at (x, y): K from 10 MPa/m at the left edge to
// 160 at the right, h from ThicknessMax at the top edge down to
// ThicknessMin, and along the bottom h from ThicknessMin to ThicknessMax.
// None outside the plot square. Throws RunTimeFailure where the chart's own
// mappings would (ThicknessMax = ThicknessMin).
std::optional<ScaleReading> rigidscalereading(const RigidChartData& chart,
                                              const RigidChartFrame& frame, double x, double y);

}  // namespace pavechart
