#pragma once

#include <string_view>

#include "charts/rigid/rigidchartcalc.h"

// Texts and scale values that both rigid chart layouts print.
namespace pavechart {

// "1.00", "1.25", "1.50", "2.00" for strength s = 1..4; another s is an
// index failure.
std::string_view overloadratiotext(int s);

// "(2.75 MPa)", "(3.50 MPa)", "(4.10 MPa)", "(5.50 MPa)" for s = 1..4.
std::string_view strengthtext(int s);

// Thickness (mm) labelled under bottom-scale label j = 1..8, at every second
// grid line: ThicknessMin + (2j - 2) * ThicknessStep, the product in 16-bit
// integer arithmetic (an overflow fails).
double bottomscalevalue(const RigidChartData& data, int j);

}  // namespace pavechart
