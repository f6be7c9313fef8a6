#pragma once

#include <vector>

#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"
#include "numeric/array1.h"

namespace pavechart {

// Where the overload-ratio labels go, in device units.
// The overload-ratio labels, right to left as both layouts draw them: the
// ratio n (1 = 1.00 .. 4 = 2.00), the text its box and place are measured
// on, and the text printed (" 1.50" keeps no trailing space).
struct FlexRatioText {
    int n;
    const char* measured;
    const char* printed;
};
inline constexpr FlexRatioText kFlexRatioTexts[] = {{4, " 2.00 ", " 2.00 "},
                                                    {3, " 1.50 ", " 1.50"},
                                                    {2, " 1.25 ", " 1.25 "},
                                                    {1, " 1.00 ", " 1.00 "}};

struct FlexRatioLabels {
    double yL = 0;        // the row: Y(tL) plus the device row shift
    Array1<double, 4> x;  // x[1] to x[4]: X(SL / r) plus the device shift, r = 1.00 .. 2.00
    double xm = 0;        // (x[4] + x[1]) / 2, the title's reference when no weight label
};

// The label row sits one grid step above where the 1.00 curve leaves the plot
// through the right edge (TS[20] >= Smax), else one grid step above t0. Needs
// TS[1..21] to hold the level-1 samples. Throws RunTimeFailure when the
// reading of SL over the 40-entry tables finds no interval in them.
FlexRatioLabels flexratiolabels(const FlexChartData& chart, const FlexDevice& device);

// A weight label: p counts the labels from the top, k = 6 - p is its level.
struct FlexWeightLabel {
    int p;
    int k;
};

// The weight labels placed, top first: none unless d45 > 1; levels 5, 3 and 1
// when d45 < 25; else levels 5, 4, 3, 2 and 1. They are placed also where the
// line itself is not drawn.
std::vector<FlexWeightLabel> flexweightlabels(double d45);

// Height yp of weight label p: weightLabelTop + dt / (tspan / H) +
// weightLabelStep * (p - 1), one grid row below the top edge for the first.
double flexweightlabely(const FlexChartData& chart, const FlexDevice& device, int p);

// x of the weight line of level k at height y, where its label is placed.
// Needs TS[1..21] to hold the level-1 samples. Throws RunTimeFailure.
double flexweightlabelx(const FlexChartData& chart, const FlexDevice& device, double y, int k);

// Top of the "Operating Weight (kN)" title, centred on the middle of the first
// grid row: T + (dt / 2) / (tspan / H) - height / 2, height in device units.
double flexweighttitley(const FlexChartData& chart, const FlexDevice& device, double height);

}  // namespace pavechart
