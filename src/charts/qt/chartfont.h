#pragma once

#include <QFont>
#include <QString>
#include <stdexcept>

namespace pavechart {

// The one font family of the charts and of the input window. It is named, not
// left to the platform's default, so that every machine set up with the
// project's scripts measures and draws the same texts the same way.
inline constexpr const char* kChartFontFamily = "Liberation Sans";

// Pixel size of the reference font that texts are measured and painted with
// and then scaled to their point size: one em of the family's outlines, so
// the advances are exact whole numbers whatever the hinting.
inline constexpr int kChartFontReferencePixels = 2048;

// Twips in one point.
inline constexpr double kTwipsPerPoint = 20;

// Thrown when the charts' font family is not installed: drawing with a
// substitute would place every label differently, so nothing is drawn.
class ChartFontMissing : public std::runtime_error {
public:
    ChartFontMissing();
};

// The charts' font at a size in points: the family above, regular weight,
// no hinting and no kerning (so the width of a text is the sum of the widths
// of its parts, as the labels' centring assumes). Throws ChartFontMissing.
QFont chartFont(double points);

// The same font at kChartFontReferencePixels pixels, for measuring and for
// painting under a scale; independent of any screen's resolution. Throws
// ChartFontMissing.
QFont chartReferenceFont();

}  // namespace pavechart
