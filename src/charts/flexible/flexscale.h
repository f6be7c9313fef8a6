#pragma once

#include <array>

namespace pavechart {

// Scale arithmetic of the flexible chart: plain inputs, plain outputs.
// Thicknesses in mm, strengths in kN.

// The S scale starts at a multiple of this many kN, never beyond the cap.
inline constexpr double kStrengthScaleStartStep = 10;
inline constexpr double kStrengthScaleStartCap = 30;
// Grid divisions on each axis, and the steps an axis division may take.
inline constexpr int kFewestDivisions = 8;
inline constexpr int kMostDivisions = 16;
inline constexpr std::array<double, 3> kStrengthSteps{5, 10, 20};
inline constexpr std::array<double, 4> kThicknessSteps{25, 50, 100, 200};

// Lowest thickness t0 of the chart: 0 for a single tire (numTires exactly 1),
// otherwise the multiple of 100 mm just above half the clear spacing at the
// minimum weight, 100 * (R(clearSpacing5 / 2 / 100 - 0.5) + 1), where R rounds
// halves to even into a 16-bit integer and the + 1 and * 100 are 16-bit
// integer operations. Throws RunTimeFailure (Overflow) when any of them leaves
// the 16-bit range.
double lowestthickness(double clearSpacing5, double numTires);

// Left end Smin of the S scale for the strength S0 required at t0:
// 10 * (R(S0 / 30) + 1) in 16-bit integer arithmetic, then capped at 30. So
// 10 up to 15 kN, 20 up to 45 kN, 30 beyond. Throws RunTimeFailure (Overflow)
// when the rounding or the 16-bit arithmetic overflows, before the cap.
double strengthscalestart(double S0);

// Grid of the two axes: D divisions of dS kN and dt mm each.
struct FlexAxes {
    int D = 0;           // 8..16; 0 when no combination was acceptable
    double dS = 0;       // 5, 10 or 20 (0 when D = 0)
    double dt = 0;       // 25, 50, 100 or 200 (0 when D = 0)
    double measure = 2;  // squared spare fractions of the chosen grid
};

// Tries D = 8..16, then dS = 5, 10, 20, then dt = 25, 50, 100, 200 (outermost
// first). A combination is acceptable when Sx < D * dS + Smin and
// tneed < (D + 1) * dt, both strict; its measure is the sum of the squared
// spare fractions of the two axes. The smallest measure below 2 wins; of
// equal measures the first tried. Throws RunTimeFailure (Overflow) on a
// non-finite argument.
FlexAxes axissearch(double Smin, double Sx, double tneed);

}  // namespace pavechart
