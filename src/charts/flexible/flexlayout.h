#pragma once

#include <optional>

#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"
#include "charts/flexible/flexdevice.h"
#include "charts/textplacing.h"

namespace pavechart {

// A row of tick values: its top y, and where the window first moves the
// current position to (the page moves straight to each value).
struct FlexTickRow {
    double y;
    std::optional<double> startX;
};

// A white box behind a label: its size, and how far right of the text it stands.
struct FlexLabelBox {
    double shift;
    double width;
    double height;
};

// Everything the flexible chart's window and page differ in, in device units.
struct FlexLayout {
    FlexDevice plot;  // plot rectangle, trace steps and limits, label shifts
    TextPlacing text;

    // The page sets pen width 1 again between the frame and the header.
    bool penWidthOneBeforeHeader;
    // The window is shown once the axes are found, before anything is plotted;
    // the page ends its document after the last label.
    bool showAfterAxes;
    bool endDocument;

    std::optional<double> tickFontSize;  // none: the header's font stays
    FlexTickRow strengthTicks;           // S values above the plot
    FlexTickRow thicknessTicks;          // t values below it
    int curveWidth;                      // overload curves, diagonal, weight lines
    PenStyle pathStyle;                  // example reading path

    FlexLabelBox ratioBox;
    double ratioTitleRise;  // "Overload Ratio" this many text heights above the row
    double ratioTitleShift;
    FlexLabelBox ratioTitleBox;
    // Weight labels hang this many text heights above their height yp.
    double weightTextRaise;
    FlexLabelBox weightBox;
    double weightTitleGap;  // the title's right end this far left of its reference x
    FlexLabelBox weightTitleBox;
    // On the page the title's box keeps its width while the title, as drawn,
    // fits in it; a wider title gets a box this much wider than the drawn
    // text. The window's box is always as designed.
    std::optional<double> weightTitleMargin;
};

inline constexpr FlexLayout kFlexWindowLayout{
    .plot = kFlexScreen,
    .text = kWindowText,
    .penWidthOneBeforeHeader = false,
    .showAfterAxes = true,
    .endDocument = false,
    .tickFontSize = 8,
    .strengthTicks = {.y = kFlexScreen.T - 250, .startX = 750},
    .thicknessTicks = {.y = kFlexScreen.T + kFlexScreen.H + 50, .startX = 680},
    .curveWidth = 1,
    .pathStyle = PenStyle::Dot,
    .ratioBox = {.shift = 30, .width = 375, .height = 210},
    .ratioTitleRise = 2,
    .ratioTitleShift = 0,
    .ratioTitleBox = {.shift = 0, .width = 1200, .height = 210},
    .weightTextRaise = 0,
    .weightBox = {.shift = 0, .width = 375, .height = 180},
    .weightTitleGap = 300,
    .weightTitleBox = {.shift = 0, .width = 1600, .height = 180},
    .weightTitleMargin = std::nullopt,
};

// The page prints every text at the header's 12 points.
inline constexpr FlexLayout kFlexPageLayout{
    .plot = kFlexPaper,
    .text = kPageText,
    .penWidthOneBeforeHeader = true,
    .showAfterAxes = false,
    .endDocument = true,
    .tickFontSize = std::nullopt,
    .strengthTicks = {.y = 85, .startX = std::nullopt},
    .thicknessTicks = {.y = 240, .startX = std::nullopt},
    .curveWidth = 2,
    .pathStyle = PenStyle::Dash,
    .ratioBox = {.shift = 0, .width = 10, .height = 5},
    .ratioTitleRise = 1,
    .ratioTitleShift = 1,
    .ratioTitleBox = {.shift = 0, .width = 30, .height = 5},
    .weightTextRaise = 1,
    .weightBox = {.shift = 1, .width = 10, .height = 5},
    .weightTitleGap = 30,
    .weightTitleBox = {.shift = 0, .width = 40, .height = 5},
    .weightTitleMargin = 1,
};

inline const FlexLayout& flexlayout(Device device) {
    return device == Device::Screen ? kFlexWindowLayout : kFlexPageLayout;
}

}  // namespace pavechart
