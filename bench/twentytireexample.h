#pragma once

#include "aircraft/aircraftdata.h"
#include "aircraft/inputboxes.h"

namespace pavechart {

// The input boxes of examples/twenty-tire.json: five rows of four tires,
// 150 cm apart along x, 0, 80, 250 and 330 cm across; the heaviest gear the
// charts take.
inline InputTexts twentyTireExampleTexts() {
    InputTexts texts;
    texts[inputbox::kName] = "Example 20-tire gear";
    texts[inputbox::kMaxWeight] = "4000";
    texts[inputbox::kMinWeight] = "2200";
    texts[inputbox::kPercent] = "90";
    texts[inputbox::kPressure] = "1.2";
    texts[inputbox::kTireCount] = "20";
    int box = inputbox::tireX(1);
    for (const char* x : {"0", "150", "300", "450", "600"}) {
        for (const char* y : {"0", "80", "250", "330"}) {
            texts[box++] = x;
            texts[box++] = y;
        }
    }
    return texts;
}

}  // namespace pavechart
