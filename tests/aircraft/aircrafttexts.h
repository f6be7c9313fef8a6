#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "aircraft/aircraftdata.h"
#include "aircraft/inputboxes.h"

namespace pavechart::testing {

// The 46 box texts of an aircraft typed as numbers: weights in kN, percent,
// pressure in MPa, tire count, and tire centres in cm.
inline InputTexts aircraftTexts(std::string name, std::string maxWeight, std::string minWeight,
                                std::string percent, std::string pressure, std::string count,
                                std::initializer_list<std::pair<std::string, std::string>> tires) {
    InputTexts texts;
    texts[inputbox::kName] = std::move(name);
    texts[inputbox::kMaxWeight] = std::move(maxWeight);
    texts[inputbox::kMinWeight] = std::move(minWeight);
    texts[inputbox::kPercent] = std::move(percent);
    texts[inputbox::kPressure] = std::move(pressure);
    texts[inputbox::kTireCount] = std::move(count);
    int k = 1;
    for (const auto& [x, y] : tires) {
        texts[inputbox::tireX(k)] = x;
        texts[inputbox::tireY(k)] = y;
        ++k;
    }
    return texts;
}

}  // namespace pavechart::testing
