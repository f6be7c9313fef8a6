#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "aircraft/aircraftdata.h"
#include "aircraft/inputboxes.h"
#include "charts/flexible/flexchartcalc.h"

namespace pavechart::flextest {

// A chart whose five levels are straight lines in t: S_k(t) = c[k] - 0.2 t,
// sampled as flexsamples does, with TS[1..21] holding level 1 as after the
// overload curves. Straight lines are read back exactly by the four-point
// interpolation, so every traced point can be worked out by hand.
inline FlexChartData linearChart(double t0, double Smin, int D, double dS, double dt,
                                 const std::array<double, kLevelCount>& c) {
    FlexChartData chart;
    chart.t0 = t0;
    chart.Smin = Smin;
    chart.D = D;
    chart.dS = dS;
    chart.dt = dt;
    chart.Sspan = D * dS;
    chart.Smax = Smin + chart.Sspan;
    chart.tspan = D * dt;
    chart.ttop = t0 + chart.tspan;
    for (int j = 1; j <= 21; ++j) {
        chart.t[j] = chart.ttop - ((j - 1) * chart.tspan) / 20;
        chart.TT[j] = chart.t[j];
        for (int k = 1; k <= kLevelCount; ++k) {
            chart.S[j][k] = c[static_cast<std::size_t>(k - 1)] - 0.2 * chart.t[j];
        }
        chart.TS[j] = chart.S[j][1];
    }
    return chart;
}

// Names test rows after their `name` field.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

// The 46 input texts of an aircraft: name, maximum and minimum weight (kN),
// percent on the main gear, tire pressure (MPa), tire count and the tire
// centres in cm as x, y pairs.
inline InputTexts aircraftTexts(const std::string& name, const std::string& maxWeight,
                                const std::string& minWeight, const std::string& percent,
                                const std::string& pressure, const std::string& tires,
                                std::initializer_list<const char*> centres) {
    InputTexts texts;
    texts[inputbox::kName] = name;
    texts[inputbox::kMaxWeight] = maxWeight;
    texts[inputbox::kMinWeight] = minWeight;
    texts[inputbox::kPercent] = percent;
    texts[inputbox::kPressure] = pressure;
    texts[inputbox::kTireCount] = tires;
    int box = inputbox::tireX(1);
    for (const char* c : centres)
        texts[box++] = c;
    return texts;
}

}  // namespace pavechart::flextest
