#pragma once

namespace pavechart {

// A rectangle of the chart window's design, in twips.
struct DesignRect {
    double left;
    double top;
    double width;
    double height;
};

// Designed outer size of the chart window frmflexchart, twips.
inline constexpr double kChartWindowWidth = 7380;
inline constexpr double kChartWindowHeight = 8604;

// Shape1, the plot square, and Shape2, the header box, as the chart commands
// read them at run time.
inline constexpr DesignRect kShape1{840, 2760, 5175, 5175};
inline constexpr DesignRect kShape2{840, 120, 5175, 1815};

}  // namespace pavechart
