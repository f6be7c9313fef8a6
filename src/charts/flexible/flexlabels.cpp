/*
 * Computes device positions for the overload-ratio label row, the weight labels and the weight
 * title from the curve samples in TT and TS. The ratio labels sit at the x of SL / r for the four
 * ratios, on a row one grid step above a thickness read off the 1.00 curve. The weight labels step
 * down the plot, and each takes the x of its level's line at that height through FlexMapping.
 */
#include "charts/flexible/flexlabels.h"

#include "charts/flexible/flexmapping.h"
#include "charts/flexible/flextrace.h"
#include "models/interpolate.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// One grid row in device units: dt / (tspan / H).
double gridrow(const FlexChartData& chart, const FlexDevice& device, double dt) {
    // For example, dt = 50, tspan = 500 and H = 150 give 500 / 150 = 3.33 per unit and a row of 15
    // units.
    return checkedDiv(dt, checkedDiv(chart.tspan, device.H, "flexible chart: label height"),
                      "flexible chart: label height");
}

}  // namespace

FlexRatioLabels flexratiolabels(const FlexChartData& chart, const FlexDevice& device) {
    const FlexMapping map(chart, device);
    double tL = 0;
    // When level 1 is still at or above Smax at the twentieth sample, tL is taken one dt above the
    // thickness where level 1 reaches Smax.
    if (chart.TS[20] >= chart.Smax) {
        tL = checkFinite(chart.dt + interpolate(21, chart.TT, chart.TS, chart.Smax),
                         "flexible chart: ratio labels");
    } else {
        tL = checkFinite(chart.dt + chart.t0, "flexible chart: ratio labels");
    }
    // SL is the level-1 strength at tL, read with TT as the key.
    const double SL = interpolate(300, chart.TS, chart.TT, tL);

    FlexRatioLabels labels;
    labels.yL = checkFinite(map.Y(tL) + device.ratioRowShift, "flexible chart: ratio labels");
    for (int n = 1; n <= 4; ++n) {
        // A larger ratio divides SL more, so x[4] is leftmost. For example, SL = 80 gives S = 80,
        // 64, 53.3 and 40.
        const double r = kOverloadRatios[static_cast<std::size_t>(n - 1)];
        labels.x[n] = checkFinite(
            map.X(checkedDiv(SL, r, "flexible chart: ratio labels")) + device.ratioLabelShift,
            "flexible chart: ratio labels");
    }
    labels.xm = checkFinite(labels.x[4] + labels.x[1], "flexible chart: ratio labels") / 2;
    return labels;
}

std::vector<FlexWeightLabel> flexweightlabels(double d45) {
    // A NaN d45 also gives no labels, since the test is negated.
    if (!(d45 > 1)) return {};
    if (d45 < 25) return {{1, 5}, {3, 3}, {5, 1}};
    return {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}};
}

double flexweightlabely(const FlexChartData& chart, const FlexDevice& device, int p) {
    return checkFinite(
        device.weightLabelTop + gridrow(chart, device, chart.dt) + device.weightLabelStep * (p - 1),
        "flexible chart: weight label");
}

double flexweightlabelx(const FlexChartData& chart, const FlexDevice& device, double y, int k) {
    const FlexMapping map(chart, device);
    const Array1<double, 21> strengths = levelstrengths(chart, k);
    // The label's height becomes a thickness, then the level-1 strength there, then the thickness
    // where level k has that strength, which Xt maps to x.
    return map.Xt(levelthickness(chart, strengths, levelonestrength(chart, map.tAt(y))));
}

double flexweighttitley(const FlexChartData& chart, const FlexDevice& device, double height) {
    return checkFinite(device.T + gridrow(chart, device, chart.dt / 2) - height / 2,
                       "flexible chart: weight title");
}

}  // namespace pavechart
