/*
 * Maps between chart values and device positions. S runs from Smin at L across W, t runs down from
 * ttop at T across H, and Xt spreads t from t0 across the width. The constructor fixes the scales
 * once for one chart and device. Every conversion passes through checkFinite or checkedDiv, so it
 * throws RunTimeFailure rather than return a non-finite position. The free functions read the
 * level curves from the 21 samples.
 */
#include "charts/flexible/flexmapping.h"

#include "models/interpolate.h"
#include "numeric/checked.h"

namespace pavechart {

// A zero span from D = 0 gives a zero scale here. X, Y and Xt then throw when they divide by it.
FlexMapping::FlexMapping(const FlexChartData& chart, const FlexDevice& device)
    : L_(device.L),
      T_(device.T),
      Smin_(chart.Smin),
      t0_(chart.t0),
      ttop_(chart.ttop),
      SPerX_(checkedDiv(chart.Sspan, device.W, "flexible chart: S scale")),
      tPerY_(checkedDiv(chart.tspan, device.H, "flexible chart: t scale")),
      tPerX_(checkedDiv(chart.tspan, device.W, "flexible chart: t scale")) {}

double FlexMapping::X(double S) const {
    const double offset = checkFinite(S - Smin_, "flexible chart: x of S");
    return checkFinite(L_ + checkedDiv(offset, SPerX_, "flexible chart: x of S"),
                       "flexible chart: x of S");
}

// For example, ttop = 700, tspan = 500, H = 150 and T = 90 map t = 450 to 90 + 250 / 3.33 = 165.
double FlexMapping::Y(double t) const {
    const double offset = checkFinite(ttop_ - t, "flexible chart: y of t");
    return checkFinite(T_ + checkedDiv(offset, tPerY_, "flexible chart: y of t"),
                       "flexible chart: y of t");
}

// This is the inverse of Y, so tAt(Y(t)) returns t up to rounding.
double FlexMapping::tAt(double y) const {
    const double depth = checkFinite((y - T_) * tPerY_, "flexible chart: t of y");
    return checkFinite(ttop_ - depth, "flexible chart: t of y");
}

double FlexMapping::Xt(double t) const {
    const double offset = checkFinite(t - t0_, "flexible chart: x of t");
    return checkFinite(L_ + checkedDiv(offset, tPerX_, "flexible chart: x of t"),
                       "flexible chart: x of t");
}

double levelonestrength(const FlexChartData& chart, double t) {
    return interpolate(21, chart.TS, chart.TT, t);
}

// Copies column k out of S so it can be passed to interpolate as a 21-entry table.
Array1<double, 21> levelstrengths(const FlexChartData& chart, int k) {
    Array1<double, 21> column;
    for (int j = 1; j <= 21; ++j)
        column[j] = chart.S[j][k];
    return column;
}

// Returns the thickness where the given level's strength equals S. TT must hold t[1..21] as
// flexsamples wrote them.
double levelthickness(const FlexChartData& chart, const Array1<double, 21>& strengths, double S) {
    return interpolate(21, chart.TT, strengths, S);
}

}  // namespace pavechart
