#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "aircraft/aircraftdata.h"

namespace pavechart::testing {

// The 46 box texts of an aircraft typed as numbers: weights in kN, percent,
// pressure in MPa, tire count, and tire centres in cm.
inline InputTexts aircraftTexts(std::string name, std::string maxWeight, std::string minWeight,
                                std::string percent, std::string pressure, std::string count,
                                std::initializer_list<std::pair<std::string, std::string>> tires) {
    InputTexts texts;
    texts[1] = std::move(name);
    texts[2] = std::move(maxWeight);
    texts[3] = std::move(minWeight);
    texts[4] = std::move(percent);
    texts[5] = std::move(pressure);
    texts[6] = std::move(count);
    int k = 1;
    for (const auto& [x, y] : tires) {
        texts[2 * k + 5] = x;
        texts[2 * k + 6] = y;
        ++k;
    }
    return texts;
}

}  // namespace pavechart::testing
