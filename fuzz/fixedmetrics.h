#pragma once

// Text metrics of the fuzz targets: no font needed, and cheap.

#include <string_view>

#include "charts/textmetrics.h"

namespace pavechart::fuzz {

// Every byte 60 twips wide at 8 points, a line 195 twips high, in proportion
// to the size: roughly the charts' font.
class FixedMetrics : public TextMetrics {
public:
    double width(std::string_view text, double points) const override {
        return static_cast<double>(text.size()) * 60 * points / 8;
    }
    double height(std::string_view /*text*/, double points) const override {
        return 195 * points / 8;
    }
};

}  // namespace pavechart::fuzz
