#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "aircraft/aircraftdata.h"
#include "aircraft/getinputs.h"
#include "aircraft/inputboxes.h"
#include "aircraft/loadlevels.h"

namespace pavechart::testing {

// An aircraft as typed into the input window: weights in kN, tire centres in cm.
struct Typed {
    const char* name;
    double maxWeight;
    double minWeight;
    double pctMainGear;
    double tirePressure;
    std::vector<std::pair<double, double>> tiresCm;
};

inline void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name;
}

// The record as a chart command has it after getinputs and loadlevels.
inline AircraftData aircraftOf(const Typed& t) {
    InputTexts texts;
    texts[inputbox::kName] = t.name;
    texts[inputbox::kMaxWeight] = std::to_string(t.maxWeight);
    texts[inputbox::kMinWeight] = std::to_string(t.minWeight);
    texts[inputbox::kPercent] = std::to_string(t.pctMainGear);
    texts[inputbox::kPressure] = std::to_string(t.tirePressure);
    texts[inputbox::kTireCount] = std::to_string(t.tiresCm.size());
    for (int i = 0; i < static_cast<int>(t.tiresCm.size()); ++i) {
        texts[inputbox::tireX(i + 1)] = std::to_string(t.tiresCm[i].first);
        texts[inputbox::tireY(i + 1)] = std::to_string(t.tiresCm[i].second);
    }
    AircraftData a;
    getinputs(a, texts);
    loadlevels(a);
    return a;
}

// Five rows of four tires, 150 cm apart along x and 100 cm across.
inline std::vector<std::pair<double, double>> grid20() {
    std::vector<std::pair<double, double>> tires;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j)
            tires.emplace_back(150.0 * i, 100.0 * j - 150);
    }
    return tires;
}

inline const Typed kDual{"Dual", 700, 400, 94, 1.3, {{0, 0}, {0, 90}}};
inline const Typed kDualTandem{"DualTandem", 1500, 900,
                               95,           1.4,  {{0, 0}, {0, 110}, {145, 0}, {145, 110}}};
inline const Typed kSingle{"Single", 150, 100, 95, 0.8, {{0, 0}}};
inline const Typed kTwentyTires{"TwentyTires", 4400, 2000, 95, 1.5, grid20()};

}  // namespace pavechart::testing
