#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/chartwindowdesign.h"
#include "charts/drawingsurface.h"
#include "charts/rigid/rigidchartcalc.h"
#include "numeric/array1.h"

// Geometry of the rigid chart's plot: strength curves, the maximum-weight
// diagonal, the weight lines, the example reading path and the label anchors,
// in the device units of one surface (twips on screen, mm on paper).
//
// The plot is one square: along the top edge x is the bearing modulus K, 10
// MPa/m at the left edge to 160 at the right; vertically y is the thickness at
// the maximum weight, ThicknessMax at the top edge to ThicknessMin at the
// bottom; along the bottom edge x is the thickness again, ThicknessMin at the
// left to ThicknessMax at the right.
//
// Every function throws RunTimeFailure and draws nothing further when its
// arithmetic fails: ThicknessMax = ThicknessMin (a zero thickness per unit),
// equal thicknesses in a weight line's divisors or a zero slope, the
// interpolation's own failures, a value leaving the double range. No NaN or
// infinity reaches the surface.
namespace pavechart {

// Constants of one drawing surface, in its device units.
struct RigidChartFrame {
    double PlotLeft;           // L: left edge of the plot
    double PlotTop;            // T: top edge
    double PlotSide;           // W: side of the square plot
    double TraceStep;          // x advance between two traced points of a curve
    double WeightLabelLine;    // y of the line on which the weight labels sit
    double FirstWeightLabelX;  // x where the diagonal meets WeightLabelLine
    double ExampleX;           // x of the example reading path, near K = 75 MPa/m
    // The chart window decides whether a traced point lies below the bottom
    // edge on the single-precision values of both; the page compares doubles.
    bool SinglePrecisionBottomTest;
};

// The chart window's frame, from its plot square Shape1 as read when the
// command starts (twips).
constexpr RigidChartFrame rigidscreenframe(const DesignRect& shape1) {
    return RigidChartFrame{.PlotLeft = shape1.left,
                           .PlotTop = shape1.top,
                           .PlotSide = shape1.width,
                           .TraceStep = 1,
                           .WeightLabelLine = 3116,
                           .FirstWeightLabelX = 5659,
                           .ExampleX = 3085,
                           .SinglePrecisionBottomTest = true};
}

// The printed page's frame (mm).
inline constexpr RigidChartFrame kRigidPaperFrame{.PlotLeft = 25,
                                                  .PlotTop = 90,
                                                  .PlotSide = 150,
                                                  .TraceStep = 0.1,
                                                  .WeightLabelLine = 100.31,
                                                  .FirstWeightLabelX = 164.6875,
                                                  .ExampleX = 90,
                                                  .SinglePrecisionBottomTest = false};

// Where the texts that go with the lines are anchored.
struct RigidLabelAnchors {
    // x of each weight label on WeightLabelLine; 0 for a level whose line is
    // not drawn.
    Array1<double, kLevelCount> WeightLabelX;
    // y of each strength curve at K = 140 MPa/m.
    Array1<double, 4> RatioLabelY;
};

// The top scale's ends: the bearing modulus K (MPa/m) at the plot's left and
// right edges.
inline constexpr double kModulusAtLeftEdge = 10;
inline constexpr double kModulusAtRightEdge = 160;

// MPa/m per device unit along x: 150 / PlotSide.
double modulusperunit(const RigidChartFrame& frame);

// mm of thickness per device unit on both thickness scales:
// (ThicknessMax - ThicknessMin) / PlotSide.
double thicknessperunit(const RigidChartData& data, const RigidChartFrame& frame);

// Thickness (mm) of strength curve s = 1..4 of the maximum weight at modulus
// K (MPa/m), read off RequiredThickness[1][s][1..9] over the nine moduli.
double strengthcurve(const RigidChartData& data, int s, double K);

// Whether the weight line and label of a load level are drawn, from the gap
// d = Weight[4] - Weight[5]: nothing at all when d < 5, levels 2 and 4
// skipped when d < 25. Level 1's line is the diagonal, drawn always; its
// label follows this rule.
bool weightlevelshown(const AircraftData& aircraft, int level);

// The four strength curves, s = 1 to 4, each a moveto to its start and one
// lineto per TraceStep until x passes the right edge or y falls below the
// bottom edge. A curve with RequiredThickness[1][s][1] >= ThicknessMax starts
// on the top edge where the curve itself first comes down to ThicknessMax (a
// curve that never does within the plot is not drawn); any other starts on
// the left edge. A step that no longer moves x is a failure.
void drawstrengthcurves(DrawingSurface& surface, const RigidChartData& data,
                        const RigidChartFrame& frame);

// The maximum weight's turning line, top right to bottom left corner; sets
// anchors.WeightLabelX[1] = FirstWeightLabelX.
void drawdiagonal(DrawingSurface& surface, const RigidChartFrame& frame,
                  RigidLabelAnchors& anchors);

// The weight lines of levels 2 to 5 by the rule of weightlevelshown, each an
// unclipped `line` from the top edge to the left edge's x through the
// level's 1.00 point, with the mean slope over the three other strengths;
// sets anchors.WeightLabelX[2..5] of the levels drawn (the others are left
// as they are).
void drawweightlines(DrawingSurface& surface, const RigidChartData& data,
                     const RigidChartFrame& frame, const AircraftData& aircraft,
                     RigidLabelAnchors& anchors);

// The example reading path for K = 75 MPa/m on the 2.75 MPa curve: down from
// (ExampleX, top) to the curve, across to the diagonal, down to the bottom.
void drawexamplepath(DrawingSurface& surface, const RigidChartData& data,
                     const RigidChartFrame& frame);

// anchors.RatioLabelY[1..4]: the height of each strength curve at 140 MPa/m.
void ratiolabely(const RigidChartData& data, const RigidChartFrame& frame,
                 RigidLabelAnchors& anchors);

}  // namespace pavechart
