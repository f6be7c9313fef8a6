#pragma once

#include <array>
#include <vector>

#include "aircraft/aircraftdata.h"
#include "charts/drawingsurface.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"
#include "numeric/failure.h"

namespace pavechart {

// The overload ratios of the four curves, in drawing order.
inline constexpr std::array<double, 4> kOverloadRatios{1.00, 1.25, 1.50, 2.00};

// Longest trace accepted. A chart needs one step per device unit of plot
// height at most (5175 on screen); a trace that would run longer can only
// start far off the plot and fails as an overflow instead of drawing on
// for ever.
inline constexpr double kMaxTraceSteps = 100000;

// Runs step(y) for y = start, start + delta, start + 2 delta, ... while
// y <= limit, y accumulating delta step by step; step returns false to end the
// trace. Throws RunTimeFailure (overflow) before the first step when the trace
// would be longer than kMaxTraceSteps, and when adding delta no longer changes y.
template <typename Step>
void tracedown(double start, double limit, double delta, Step&& step) {
    if (!(delta > 0)) fail(FailureKind::InvalidArgument, "flexible chart: trace step");
    if ((limit - start) / delta > kMaxTraceSteps) {
        fail(FailureKind::Overflow, "flexible chart: trace longer than the plot");
    }
    for (double y = start; y <= limit;) {
        const double next = y + delta;
        if (next == y) fail(FailureKind::Overflow, "flexible chart: trace step lost");
        if (!step(y)) return;
        y = next;
    }
}

// One overload-ratio curve, S[.][1] / r against t: moves to its start (on the
// top edge when S / r at ttop exceeds 30 kN, else on the left edge where S / r
// is 30 kN) and draws lineto steps of delta down to Ycurve, ending before the
// first point right of Xright. Needs the curve samples (TT[1..21] and S). Throws
// RunTimeFailure from the interpolation or the mappings; what was drawn stays.
void traceoverloadcurve(DrawingSurface& surface, const FlexChartData& chart,
                        const FlexDevice& device, double r);

// The level-1 samples S[1..21][1] replace the scan in TS[1..21], which the
// weight lines, the example path and the labels read; the curves do not.
void keeplevelonesamples(FlexChartData& chart);

// The weight line of level 1, the plot's diagonal from (L + W, T) to (L, T + H).
void drawflexdiagonal(DrawingSurface& surface, const FlexDevice& device);

// d45 = Weight[4] - Weight[5], which decides the weight lines and labels.
double flexd45(const AircraftData& aircraft);

// Levels whose weight lines are drawn besides the diagonal, in drawing order:
// none when d45 < 5, levels 3 and 5 when 5 <= d45 < 25, else 2, 3, 4 and 5.
std::vector<int> flexweightlinelevels(double d45);

// The weight line of level k: from the point on the top edge where level k
// reads the level-1 strength at ttop, lineto steps of delta down to Ybottom,
// ending before the first point left of L. Needs TS[1..21] to hold the level-1
// samples. Throws RunTimeFailure as the curves do.
void traceweightline(DrawingSurface& surface, const FlexChartData& chart, const FlexDevice& device,
                     int k);

// The example reading path in the current pen: down from S = Smin + fe * Sspan
// on the top edge to its thickness te (read over the 40-entry tables), across
// to the bottom scale's te and down to the bottom edge. Throws RunTimeFailure
// when the reading leaves the tables.
void drawexamplepath(DrawingSurface& surface, const FlexChartData& chart, const FlexDevice& device);

// Everything traced on the plot, in the order both layouts draw it: the four
// overload-ratio curves (pen width `curveWidth` set before each), the diagonal
// and the lighter weight lines in that pen, then the example path at width 1
// in `pathStyle`. Needs the curve samples, with TS[1..21] holding the level-1
// samples (keeplevelonesamples). Throws RunTimeFailure where any of those
// steps does.
void drawflexplot(DrawingSurface& surface, const FlexChartData& chart, const AircraftData& aircraft,
                  const FlexDevice& device, int curveWidth, PenStyle pathStyle);

}  // namespace pavechart
