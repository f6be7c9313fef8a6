/*
 * Converts text measurements, always taken in twips at the input font, into a layout's device
 * units for placing, centring and sizing labels.
 */
#include "charts/textplacing.h"

#include "numeric/checked.h"

namespace pavechart {

double TextPlacing::width(const DrawingSurface& surface, std::string_view text) const {
    return checkedDiv(surface.textwidth(text), twipsPerUnit, "text width");
}

double TextPlacing::height(const DrawingSurface& surface, std::string_view text) const {
    return checkedDiv(surface.textheight(text), twipsPerUnit, "text height");
}

double TextPlacing::centredOn(const DrawingSurface& surface, double centre,
                              std::string_view text) const {
    // On the page, a 10 mm text centred on 155 starts at 155 - 10 / 1.3, about 147.3.
    return centre - checkedDiv(width(surface, text), centreDivisor, "centred text");
}

double TextPlacing::drawnWidth(const DrawingSurface& surface, std::string_view text) const {
    // A text measuring 10 mm at the 8-point input font is 15 mm wide when drawn at 12 points.
    return checkFinite(width(surface, text) * surface.fontSize() / kInputFontPoints,
                       "drawn text width");
}

void textAt(DrawingSurface& surface, double x, double y, std::string_view text) {
    surface.moveto(x, y);
    surface.printtext(text, true);
}

}  // namespace pavechart
