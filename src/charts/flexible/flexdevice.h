#pragma once

#include "charts/chartwindowdesign.h"

namespace pavechart {

// The plot rectangle and the tracing and label-placing constants of one device,
// in its units (twips on screen, millimetres on paper): the part of the
// flexible chart's layout (flexlayout.h) that the traces and label positions read.
struct FlexDevice {
    double L;                // plot rectangle: left,
    double T;                // top,
    double W;                // width
    double H;                // and height
    double delta;            // trace step in y for curves and weight lines
    double Ytop;             // overload curve start height when it enters through the top edge
    double Ycurve;           // overload curves are traced while y <= Ycurve
    double Xright;           // an overload curve ends at the first x beyond Xright
    double Ybottom;          // weight lines are traced while y <= Ybottom
    double fe;               // example reading path: its S as a fraction of the S range
    double ratioRowShift;    // added to Y(tL) for the overload-ratio label row
    double ratioLabelShift;  // added to X(SL / r) for each overload-ratio label
    double weightLabelTop;   // first weight label height: weightLabelTop + one grid row
    double weightLabelStep;  // and each following label this much lower
};

// The chart window: the plot is Shape1 as designed.
inline constexpr FlexDevice kFlexScreen{
    .L = kShape1.left,
    .T = kShape1.top,
    .W = kShape1.width,
    .H = kShape1.height,
    .delta = 1,
    .Ytop = 2760,
    .Ycurve = kShape1.top + kShape1.height,
    .Xright = 6000,
    .Ybottom = 7935,
    .fe = 0.7,
    .ratioRowShift = -180,
    .ratioLabelShift = 0,
    .weightLabelTop = kShape1.top,
    .weightLabelStep = 200,
};

// The printed page, millimetres. Weight labels sit by their bottom edge, so
// the first one starts a millimetre lower than on screen.
inline constexpr FlexDevice kFlexPaper{
    .L = 25,
    .T = 90,
    .W = 150,
    .H = 150,
    .delta = 0.1,
    .Ytop = 90,
    .Ycurve = 240,
    .Xright = 175,
    .Ybottom = 240,
    .fe = 0.67,
    .ratioRowShift = -4,
    .ratioLabelShift = -1,
    .weightLabelTop = 91,
    .weightLabelStep = 5,
};

}  // namespace pavechart
