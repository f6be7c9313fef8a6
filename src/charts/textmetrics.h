#pragma once

#include <string_view>

namespace pavechart {

// Size of the input window's font, in points. Every chart measures its texts
// with this font at this size, whatever surface draws them.
inline constexpr double kInputFontPoints = 8.0;

// Twips in one millimetre: 1440 / 2.54 / 10.
inline constexpr double kTwipsPerMillimetre = 1440 / 2.54 / 10;

// Text measurement in twips for the one font family the charts use, at any
// point size. Texts are UTF-8. Implemented with the real font by the Qt
// surfaces, and with fixed metrics by tests.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double width(std::string_view text, double points) const = 0;
    virtual double height(std::string_view text, double points) const = 0;
};

}  // namespace pavechart
