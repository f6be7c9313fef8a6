#pragma once

#include <cstddef>
#include <string_view>

#include "charts/textmetrics.h"

namespace pavechart {

// Text metrics for tests, independent of any installed font: every character
// (UTF-8 code point, so "é" counts once) is 60 twips wide and a line is 195
// twips high at 8 points, both in proportion to the point size. A wider
// character may be given, for texts that must outgrow their boxes.
class FixedTextMetrics : public TextMetrics {
public:
    static constexpr double kCharWidthAt8 = 60;
    static constexpr double kLineHeightAt8 = 195;

    explicit FixedTextMetrics(double charWidthAt8 = kCharWidthAt8) : charWidth_(charWidthAt8) {}

    double width(std::string_view text, double points) const override {
        return static_cast<double>(codePoints(text)) * charWidth_ * points / 8;
    }
    double height(std::string_view /*text*/, double points) const override {
        return kLineHeightAt8 * points / 8;
    }

    static std::size_t codePoints(std::string_view text) {
        std::size_t count = 0;
        for (const char c : text) {
            // Continuation bytes are 10xxxxxx.
            if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
        }
        return count;
    }

private:
    double charWidth_;
};

}  // namespace pavechart
