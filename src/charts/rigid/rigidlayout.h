#pragma once

#include <optional>

#include "charts/chartcatalogue.h"
#include "charts/chartwindowdesign.h"
#include "charts/drawingsurface.h"
#include "charts/rigid/rigidgeometry.h"
#include "charts/textplacing.h"

namespace pavechart {

// A white box behind a weight label or the weight title: from `back` left of
// its anchor x, at a fixed top.
struct RigidLabelBox {
    double back;
    double top;
    double width;
    double height;
};

// One of the stacked labels of a strength curve, centred on the labels'
// centre x: a white box from boxLeft and `boxRise` above the curve's label
// anchor, its text `textRise` above it.
struct RigidStackedLabel {
    double boxLeft;
    double boxRise;
    double width;
    double height;
    double textRise;
};

// Everything the rigid chart's window and page differ in, in device units.
struct RigidLayout {
    RigidChartFrame frame;
    TextPlacing text;

    // The page sets its 12 points before switching to millimetres.
    std::optional<double> openingFontSize;
    const char* scalePattern;  // scale values: "###" on the window, "##0" on the page
    double topScaleY;
    double bottomScaleY;
    int curveWidth;      // strength curves, diagonal, weight lines
    PenStyle pathStyle;  // example reading path
    // The page makes the pen solid again before the weight labels; the window
    // keeps the example path's dotted pen for their boxes' outlines.
    bool solidPenBeforeWeightLabels;
    double heavyWeightFontSize;  // weight labels when the lightest weight is 1000 kN or more
    RigidLabelBox weightBox;
    RigidLabelBox heavyWeightBox;
    double weightTextMiddle;  // weight texts are centred on this y
    double weightTitleFontSize;
    RigidLabelBox weightTitleBox;
    // On the page the title's box keeps its width while the title, as drawn,
    // fits in it with `back` to spare on its right too; a wider title gets a
    // box of its drawn width and `back` on either side. The window's box is
    // always as designed.
    bool weightTitleBoxFitsTitle;
    double weightTitleY;
    double ratioCentre;
    RigidStackedLabel ratioTitle;  // "Overload Ratio", above curve 1 only
    RigidStackedLabel ratio;       // "1.00" .. "2.00"
    RigidStackedLabel strength;    // "(2.75 MPa)" .. "(5.50 MPa)"
};

inline constexpr RigidLayout kRigidWindowLayout{
    .frame = rigidscreenframe(kShape1),
    .text = kWindowText,
    .openingFontSize = std::nullopt,
    .scalePattern = "###",
    .topScaleY = 2510,
    .bottomScaleY = 7985,
    .curveWidth = 1,
    .pathStyle = PenStyle::Dot,
    .solidPenBeforeWeightLabels = false,
    .heavyWeightFontSize = 7,
    .weightBox = {.back = 300, .top = 3066, .width = 550, .height = 250},
    .heavyWeightBox = {.back = 200, .top = 3066, .width = 300, .height = 225},
    .weightTextMiddle = 3216,
    .weightTitleFontSize = 8,
    .weightTitleBox = {.back = 70, .top = 3300, .width = 1750, .height = 250},
    .weightTitleBoxFitsTitle = false,
    .weightTitleY = 3350,
    .ratioCentre = 5250,
    .ratioTitle = {.boxLeft = 4650, .boxRise = 580, .width = 1200, .height = 250, .textRise = 550},
    .ratio = {.boxLeft = 4975, .boxRise = 380, .width = 475, .height = 250, .textRise = 350},
    .strength = {.boxLeft = 4800, .boxRise = 180, .width = 850, .height = 250, .textRise = 150},
};

// The page prints its texts at 12 points, its weight labels at 10 when they
// have four digits, always in the same boxes.
inline constexpr RigidLayout kRigidPageLayout{
    .frame = kRigidPaperFrame,
    .text = kPageText,
    .openingFontSize = 12,
    .scalePattern = "##0",
    .topScaleY = 85,
    .bottomScaleY = 240,
    .curveWidth = 2,
    .pathStyle = PenStyle::Dash,
    .solidPenBeforeWeightLabels = true,
    .heavyWeightFontSize = 10,
    .weightBox = {.back = 6, .top = 98, .width = 10, .height = 6.5},
    .heavyWeightBox = {.back = 6, .top = 98, .width = 10, .height = 6.5},
    .weightTextMiddle = 101.3,
    .weightTitleFontSize = 12,
    .weightTitleBox = {.back = 3, .top = 104, .width = 50, .height = 6.5},
    .weightTitleBoxFitsTitle = true,
    .weightTitleY = 105,
    .ratioCentre = 155,
    .ratioTitle = {.boxLeft = 139, .boxRise = 16, .width = 30, .height = 7.5, .textRise = 15},
    .ratio = {.boxLeft = 150, .boxRise = 10, .width = 10, .height = 7.5, .textRise = 9},
    .strength = {.boxLeft = 143, .boxRise = 4, .width = 23, .height = 7.5, .textRise = 3},
};

inline const RigidLayout& rigidlayout(Device device) {
    return device == Device::Screen ? kRigidWindowLayout : kRigidPageLayout;
}

}  // namespace pavechart
