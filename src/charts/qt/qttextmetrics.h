#pragma once

#include <QFontMetricsF>
#include <string_view>

#include "charts/textmetrics.h"

namespace pavechart {

// Text measurement with the charts' real font (chartfont.h), in twips at any
// point size: the advance width of the text, and the height of one line of
// the font (ascent + descent) whatever the text. The result does not depend on
// the screen or its resolution: the reference font is sized in pixels and
// scaled, 1 point = 20 twips. Texts are UTF-8. Needs a QGuiApplication; the
// constructor throws ChartFontMissing when the family is not installed.
class QtTextMetrics : public TextMetrics {
public:
    QtTextMetrics();

    double width(std::string_view text, double points) const override;
    double height(std::string_view text, double points) const override;
    // Distance from the top of a text line to its baseline, in twips.
    double ascent(double points) const;

private:
    // Twips per reference pixel at a point size.
    static double scale(double points);

    QFontMetricsF reference_;
};

}  // namespace pavechart
