#include "charts/flexible/flexchartcalc.h"

#include "charts/flexible/flexscale.h"
#include "models/flexstrength.h"
#include "models/interpolate.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// The strength read off the chart is the one the pavement must offer at the
// overload ratio 1.25.
constexpr double kScanRatio = 1.25;

// Scans level 1 every 100 mm from 0 until, past the first three samples, S /
// 1.25 falls below Smin. Leaves u = 41 when 3900 mm is not enough.
void scan(FlexChartData& c, const AircraftData& aircraft) {
    for (int u = 1; u <= kLevelOneScanSamples; ++u) {
        c.TT[u] = (u - 1) * kLevelOneScanStep;
        c.TS[u] = checkedDiv(flexstrength(aircraft, c.TT[u], 1), kScanRatio, "flexchartcalc: scan");
        c.u = u;
        if (u > 3 && c.TS[u] < c.Smin) return;
    }
    c.u = kLevelOneScanSamples + 1;
}

}  // namespace

FlexChartData flexchartcalc(const AircraftData& aircraft) {
    FlexChartData c;
    c.t0 = lowestthickness(aircraft.ClearSpacing[5], aircraft.NumTires);
    c.S0 = flexstrength(aircraft, c.t0, 1);
    c.Smin = strengthscalestart(c.S0);
    c.Sx = checkedDiv(c.S0, kScanRatio, "flexchartcalc: Sx");

    scan(c, aircraft);
    // The scan tables are read with their real size of 40: a scan that never
    // stopped (u = 41), or one that stopped at u = 4 with Smin inside the
    // samples, makes the interpolation read outside them and fail.
    c.tneed = interpolate(c.u, c.TT, c.TS, c.Smin);

    const FlexAxes axes = axissearch(c.Smin, c.Sx, c.tneed);
    c.D = axes.D;
    c.dS = axes.dS;
    c.dt = axes.dt;
    c.Sspan = c.D * c.dS;
    c.Smax = c.Smin + c.Sspan;
    c.tspan = c.D * c.dt;
    c.ttop = c.t0 + c.tspan;
    return c;
}

void flexsamples(FlexChartData& chart, const AircraftData& aircraft) {
    for (int k = 1; k <= kLevelCount; ++k) {
        for (int j = 1; j <= 21; ++j) {
            const double drop = checkFinite((j - 1) * chart.tspan, "flexsamples: thickness");
            chart.t[j] = checkFinite(chart.ttop - checkedDiv(drop, 20, "flexsamples: thickness"),
                                     "flexsamples: thickness");
            chart.TT[j] = chart.t[j];
            chart.S[j][k] = flexstrength(aircraft, chart.t[j], k);
        }
    }
}

}  // namespace pavechart
