#pragma once

#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"
#include "numeric/array1.h"

namespace pavechart {

// The plot's coordinate mappings for one chart on one device, after the axis
// search. Every mapping throws RunTimeFailure (overflow) rather than return a
// value outside the double range; with no axis chosen (D = 0, zero spans) X, Y
// and Xt divide by zero.
class FlexMapping {
public:
    FlexMapping(const FlexChartData& chart, const FlexDevice& device);

    // S (kN) to x on the top scale: L + (S - Smin) / (Sspan / W).
    double X(double S) const;
    // t (mm) to y on the vertical axis: T + (ttop - t) / (tspan / H).
    double Y(double t) const;
    // y back to t on the vertical axis: ttop - (y - T) * (tspan / H).
    double tAt(double y) const;
    // t (mm) to x on the bottom scale: L + (t - t0) / (tspan / W).
    double Xt(double t) const;

private:
    double L_;
    double T_;
    double Smin_;
    double t0_;
    double ttop_;
    double SPerX_;  // Sspan / W
    double tPerY_;  // tspan / H
    double tPerX_;  // tspan / W
};

// Level-1 strength at a thickness, read off the 21 samples held in TS and TT:
// interpolate(21, TS, TT, t). Only meaningful once TS holds S[1..21][1].
double levelonestrength(const FlexChartData& chart, double t);

// The strength samples S[1..21][k] of load level k, the abscissae of tk.
Array1<double, 21> levelstrengths(const FlexChartData& chart, int k);

// Thickness at which the level whose samples are `strengths` needs S:
// interpolate(21, TT, strengths, S).
double levelthickness(const FlexChartData& chart, const Array1<double, 21>& strengths, double S);

}  // namespace pavechart
