#pragma once

#include "aircraft/aircraftdata.h"

// The input window's boxes Text1 to Text46 by what they hold: the text of box
// Textn is InputTexts index n. The same numbering names the boxes in the
// window, in getinputs and in aircraft files.
namespace pavechart::inputbox {

inline constexpr int kName = 1;  // aircraft name or designation, any text
// The longest name a chart header measures whole, in characters; a longer one
// is shortened from its first characters alone. Files take no longer name.
inline constexpr int kMaxNameCharacters = 1000;
inline constexpr int kMaxWeight = 2;  // maximum operating weight, kN
inline constexpr int kMinWeight = 3;  // minimum operating weight, kN
inline constexpr int kPercent = 4;    // percent of the weight on the one main gear
inline constexpr int kPressure = 5;   // tire pressure, MPa
inline constexpr int kTireCount = 6;  // tires in that gear, 1 to 20

// The centre of tire `tire` (1 to kMaxTires), cm: x along the direction of
// travel, y across it.
constexpr int tireX(int tire) {
    return 2 * tire + 5;
}
constexpr int tireY(int tire) {
    return 2 * tire + 6;
}

static_assert(tireX(1) == kTireCount + 1 && tireY(kMaxTires) == kInputBoxCount);

}  // namespace pavechart::inputbox
