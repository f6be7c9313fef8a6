#pragma once

#include "aircraft/aircraftdata.h"
#include "numeric/array1.h"

namespace pavechart {

// Slab thicknesses sampled at K = 10 MPa/m, mm.
inline constexpr Array1<double, 25> kThicknessSamples = [] {
    Array1<double, 25> a;
    const double v[25] = {20,  30,  40,  50,  60,  70,  80,  90,  100, 120, 140, 160, 180,
                          200, 230, 260, 300, 350, 400, 450, 500, 550, 600, 700, 800};
    for (int i = 1; i <= 25; ++i)
        a[i] = v[i - 1];
    return a;
}();

// Bearing moduli of the chart, MPa/m; 1..8 also label the top scale.
inline constexpr Array1<double, 9> kModulusValues = [] {
    Array1<double, 9> a;
    for (int i = 1; i <= 9; ++i)
        a[i] = 10 + 20 * (i - 1);
    return a;
}();

// Concrete flexural strengths, MPa, for overload ratios 1.00, 1.25, 1.50, 2.00.
inline constexpr Array1<double, 4> kFlexuralStrengths = [] {
    Array1<double, 4> a;
    a[1] = 2.75;
    a[2] = 3.5;
    a[3] = 4.1;
    a[4] = 5.5;
    return a;
}();

// Required thickness, [level 1..5][strength 1..4][modulus index 1..9], mm.
// Only [L][s][1] and [1][s][m] are computed; the rest stay 0.
using RequiredThicknessTable = Array1<Array1<Array1<double, 9>, 4>, kLevelCount>;

struct RigidChartData {
    Array1<int, kLevelCount> SampleCount;  // one more than the last sample evaluated
    RequiredThicknessTable RequiredThickness;
    double ThicknessMin = 0;  // mm, left of the bottom scale, bottom of the vertical one
    int ThicknessStep = 0;    // mm per grid division (105 when no step fitted)
    double ThicknessMax = 0;  // ThicknessMin + 15 * ThicknessStep (0 when no step fitted)
};

// Samples the rigid model at K = 10 for each level, reads the thickness at
// the four strengths, scales level 1 to the eight other moduli and fits the
// thickness scales, for an aircraft after getinputs and loadlevels. Throws
// RunTimeFailure: the model's and the interpolation's own failures (among
// them SampleCount = 26, a slab over 800 mm), a 16-bit overflow.
RigidChartData rigidchartcalc(const AircraftData& aircraft);

}  // namespace pavechart
