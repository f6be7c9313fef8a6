/*
 * Inverts the charts' forward mappings: a device point inside a plot becomes the values of its
 * top, vertical and bottom scales, and a point outside gives no reading. Both functions test
 * containment before dividing, so a degenerate span or side fails only for a point inside the
 * plot.
 */
#include "charts/scalereading.h"

#include "numeric/checked.h"

namespace pavechart {
namespace {

// Edges count as inside, so a point exactly on a border reads that border's scale values.
bool inside(double x, double y, double left, double top, double width, double height) {
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

}  // namespace

std::optional<ScaleReading> flexscalereading(const FlexChartData& chart, const FlexDevice& device,
                                             double x, double y) {
    constexpr const char* kWhere = "flexible chart: scale reading";
    if (!inside(x, y, device.L, device.T, device.W, device.H)) return std::nullopt;
    // The same units per device unit as the forward mappings divide by.
    const double SPerX = checkedDiv(chart.Sspan, device.W, kWhere);
    // The vertical scale runs down from ttop over the height, while the bottom scale spreads the
    // same t span over the width.
    const double tPerY = checkedDiv(chart.tspan, device.H, kWhere);
    const double tPerX = checkedDiv(chart.tspan, device.W, kWhere);
    return ScaleReading{
        .top = checkFinite(chart.Smin + (x - device.L) * SPerX, kWhere),
        .left = checkFinite(chart.ttop - (y - device.T) * tPerY, kWhere),
        .bottom = checkFinite(chart.t0 + (x - device.L) * tPerX, kWhere),
    };
}

std::optional<ScaleReading> rigidscalereading(const RigidChartData& chart,
                                              const RigidChartFrame& frame, double x, double y) {
    constexpr const char* kWhere = "rigid chart: scale reading";
    const double side = frame.PlotSide;
    // On the page, PlotLeft 25 and PlotSide 150 give 1 MPa/m per mm, so x = 90 reads K = (90 - 25)
    // * 1 + 10 = 75, the example path's modulus.
    if (!inside(x, y, frame.PlotLeft, frame.PlotTop, side, side)) return std::nullopt;
    const double perUnit = thicknessperunit(chart, frame);
    return ScaleReading{
        .top =
            checkFinite((x - frame.PlotLeft) * modulusperunit(frame) + kModulusAtLeftEdge, kWhere),
        .left = checkFinite(chart.ThicknessMax - (y - frame.PlotTop) * perUnit, kWhere),
        .bottom = checkFinite(chart.ThicknessMin + (x - frame.PlotLeft) * perUnit, kWhere),
    };
}

}  // namespace pavechart
