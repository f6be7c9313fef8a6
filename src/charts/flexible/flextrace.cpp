/*
 * Traces the flexible chart's plot onto a drawing surface: the overload-ratio curves, the level-1
 * diagonal, the weight lines of other levels and an example reading path. Each tracer builds a
 * FlexMapping, steps y down the plot with tracedown, turns y back into a thickness with tAt,
 * interpolates over the 21 samples and maps the result to x. keeplevelonesamples must run before
 * the weight lines and the example path, which read TS.
 */
#include "charts/flexible/flextrace.h"

#include "charts/flexible/flexmapping.h"
#include "models/interpolate.h"
#include "numeric/array1.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// The curves start from 30 kN whatever Smin is.
constexpr double kCurveStartStrength = 30;

}  // namespace

void traceoverloadcurve(DrawingSurface& surface, const FlexChartData& chart,
                        const FlexDevice& device, double r) {
    // Each level-1 sample is divided by r, so r = 2 halves the strength read at every thickness;
    // checkedDiv throws when r is 0.
    Array1<double, 21> Sr;
    for (int j = 1; j <= 21; ++j) {
        Sr[j] = checkedDiv(chart.S[j][1], r, "flexible chart: overload curve");
    }
    const FlexMapping map(chart, device);

    double startX = device.L;
    double startY = 0;
    // Example: Sr[1] = 60 kN, Sspan = 120 and W = 6000 give 0.02 kN per unit, so the curve starts
    // 1500 units right of L on the top edge. The offset counts from 30 kN, not from Smin.
    if (Sr[1] > kCurveStartStrength) {
        startX = checkFinite(
            device.L + checkedDiv(Sr[1] - kCurveStartStrength,
                                  checkedDiv(chart.Sspan, device.W, "flexible chart: curve start"),
                                  "flexible chart: curve start"),
            "flexible chart: curve start");
        startY = device.Ytop;
    } else {
        // Otherwise TT is read against Sr at 30 kN, which gives the thickness where the curve
        // meets the left edge.
        const double t = interpolate(21, chart.TT, Sr, kCurveStartStrength);
        startY = map.Y(t);
    }

    surface.moveto(startX, startY);
    // The step captures map and Sr by reference. Returning false at the first x past Xright ends
    // the curve there, so no point lies beyond the right edge.
    tracedown(startY, device.Ycurve, device.delta, [&](double y) {
        const double x = map.X(interpolate(21, Sr, chart.TT, map.tAt(y)));
        if (x > device.Xright) return false;
        surface.lineto(x, y);
        return true;
    });
}

void keeplevelonesamples(FlexChartData& chart) {
    for (int j = 1; j <= 21; ++j)
        chart.TS[j] = chart.S[j][1];
}

void drawflexdiagonal(DrawingSurface& surface, const FlexDevice& device) {
    surface.moveto(device.L + device.W, device.T);
    surface.lineto(device.L, device.T + device.H, kBlack);
}

double flexd45(const AircraftData& aircraft) {
    return checkFinite(aircraft.Weight[4] - aircraft.Weight[5], "flexible chart: d45");
}

std::vector<int> flexweightlinelevels(double d45) {
    // Example: d45 = 10 falls in the middle band, so levels 3 and 5 are drawn.
    if (d45 < 5) return {};
    if (d45 < 25) return {3, 5};
    return {2, 3, 4, 5};
}

void traceweightline(DrawingSurface& surface, const FlexChartData& chart, const FlexDevice& device,
                     int k) {
    const Array1<double, 21> strengths = levelstrengths(chart, k);
    const FlexMapping map(chart, device);
    // Maps a level-1 thickness t to level k: it takes the level-1 strength at t, finds the
    // thickness at which level k needs that strength, and places it on the bottom scale.
    const auto xAt = [&](double t) {
        return map.Xt(levelthickness(chart, strengths, levelonestrength(chart, t)));
    };

    surface.moveto(xAt(chart.ttop), device.T);
    tracedown(device.T, device.Ybottom, device.delta, [&](double y) {
        const double x = xAt(map.tAt(y));
        if (x < device.L) return false;
        surface.lineto(x, y);
        return true;
    });
}

void drawexamplepath(DrawingSurface& surface, const FlexChartData& chart,
                     const FlexDevice& device) {
    const FlexMapping map(chart, device);
    const double Se =
        checkFinite(chart.Smin + device.fe * chart.Sspan, "flexible chart: example path");
    const double te = interpolate(300, chart.TT, chart.TS, Se);
    // ye counts te up from the bottom edge, starting at t0, rather than down from ttop as map.Y
    // does.
    const double ye = checkFinite(
        device.T + device.H -
            checkedDiv(te - chart.t0,
                       checkedDiv(chart.tspan, device.H, "flexible chart: example path"),
                       "flexible chart: example path"),
        "flexible chart: example path");
    const double xS = map.X(Se);
    const double xt = map.Xt(te);
    surface.moveto(xS, device.T);
    surface.lineto(xS, ye);
    surface.lineto(xt, ye);
    surface.lineto(xt, device.T + device.H);
}

void drawflexplot(DrawingSurface& surface, const FlexChartData& chart, const AircraftData& aircraft,
                  const FlexDevice& device, int curveWidth, PenStyle pathStyle) {
    for (const double r : kOverloadRatios) {
        surface.setdrawwidth(curveWidth);
        traceoverloadcurve(surface, chart, device, r);
    }

    drawflexdiagonal(surface, device);
    for (const int k : flexweightlinelevels(flexd45(aircraft))) {
        traceweightline(surface, chart, device, k);
    }

    // The path is drawn last, at width 1 and in pathStyle, after the curves, the diagonal and the
    // weight lines have used the curve pen.
    surface.setdrawwidth(1);
    surface.setdrawstyle(pathStyle);
    drawexamplepath(surface, chart, device);
}

}  // namespace pavechart
