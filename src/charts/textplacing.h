#pragma once

#include <string_view>

#include "charts/drawingsurface.h"

namespace pavechart {

// How a layout places text: texts are always measured in twips with the input
// window's font (DrawingSurface::textwidth), whatever the surface draws them in.
struct TextPlacing {
    // Measured twips per device unit: 1 on the window, whose units are twips;
    // kTwipsPerMillimetre on the page.
    double twipsPerUnit;
    // A text is centred on c at c - width / centreDivisor: half its width on
    // the window; on the page, where texts print larger than they are
    // measured, 1.3 of it.
    double centreDivisor;

    // Measured width and height of a text, in device units.
    double width(const DrawingSurface& surface, std::string_view text) const;
    double height(const DrawingSurface& surface, std::string_view text) const;
    // Left x of a text centred on `centre` by the layout's rule.
    double centredOn(const DrawingSurface& surface, double centre, std::string_view text) const;
    // Width of a text as drawn at the surface's current font size, in device
    // units: the measured width scaled from the input font's size.
    double drawnWidth(const DrawingSurface& surface, std::string_view text) const;
};

inline constexpr TextPlacing kWindowText{.twipsPerUnit = 1, .centreDivisor = 2};
inline constexpr TextPlacing kPageText{.twipsPerUnit = kTwipsPerMillimetre, .centreDivisor = 1.3};

// Texts are placed by their top-left corner: move there, then print the line.
void textAt(DrawingSurface& surface, double x, double y, std::string_view text);

// Label texts both charts print.
inline constexpr std::string_view kOverloadRatioTitle = "Overload Ratio";
inline constexpr std::string_view kOperatingWeightTitle = "Operating Weight (kN)";

}  // namespace pavechart
