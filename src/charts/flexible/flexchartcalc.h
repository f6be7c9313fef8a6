#pragma once

#include "aircraft/aircraftdata.h"
#include "numeric/array1.h"

namespace pavechart {

// The scan of level 1 that finds how far the thickness axis must reach: this
// many thicknesses, this many mm apart from 0; a chart that needs more fails.
inline constexpr int kLevelOneScanSamples = 40;
inline constexpr double kLevelOneScanStep = 100;
using ScanTable = Array1<double, kLevelOneScanSamples>;

// Everything both flexible chart commands compute the same way. Thicknesses
// in mm, strengths in kN. Made zero-filled by flexchartcalc for one command.
struct FlexChartData {
    double t0 = 0;         // lowest thickness: bottom of the vertical axis
    double S0 = 0;         // S at t0, level 1
    double Smin = 0;       // left end of the S scale (10, 20 or 30)
    double Sx = 0;         // S0 / 1.25
    int u = 0;             // entries of the scan written (41 when it never stopped)
    ScanTable TT;          // thickness table: scan, then t[1..21] over 1..21
    ScanTable TS;          // level-1 strength table: scan, later S[1..21][1]
    double tneed = 0;      // thickness where S/1.25 at level 1 falls to Smin
    int D = 0;             // grid divisions on each axis, 8..16 (0: none chosen)
    double dS = 0;         // S per division: 5, 10 or 20
    double dt = 0;         // t per division: 25, 50, 100 or 200
    double Sspan = 0;      // D * dS
    double Smax = 0;       // Smin + Sspan
    double tspan = 0;      // D * dt
    double ttop = 0;       // t0 + tspan
    Array1<double, 21> t;  // samples, t[1] = ttop .. t[21] = t0
    Array1<Array1<double, kLevelCount>, 21> S;  // S[j][k] at t[j], level k
};

// Lowest thickness, S scale, the scan of level 1 for tneed and the axis
// search, for an aircraft after getinputs and loadlevels. Throws
// RunTimeFailure: t0, Smin out of the 16-bit range, the scan's interpolation
// reading outside its tables, the model's own failures. No acceptable axis
// combination leaves D = 0 (the drawing fails on the grid spacing then).
FlexChartData flexchartcalc(const AircraftData& aircraft);

// The 105 curve samples: t[j] (also written to TT[j]) and S[j][k] for
// levels 1..5 and j = 1..21. Throws the model's failures.
void flexsamples(FlexChartData& chart, const AircraftData& aircraft);

}  // namespace pavechart
