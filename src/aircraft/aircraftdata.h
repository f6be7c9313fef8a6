#pragma once

#include <string>

#include "numeric/array1.h"

namespace pavechart {

// Number of input boxes of the input window, Text1 to Text46.
inline constexpr int kInputBoxCount = 46;
// Most tires one main gear may have.
inline constexpr int kMaxTires = 20;
// Load levels: 1 is the maximum operating weight, 5 the minimum.
inline constexpr int kLevelCount = 5;

// The texts of the input boxes: texts[n] is the text of box Textn, n = 1..46.
using InputTexts = Array1<std::string, kInputBoxCount>;

// The one aircraft record. Lengths in mm, weights in kN, loads in N,
// pressure in MPa. Zero-filled when made; getinputs and loadlevels rewrite
// it at the start of every chart command, but tire entries a run does not
// read keep the values of an earlier run.
struct AircraftData {
    std::string AircraftName;
    double PctMainGear = 0.0;              // percent of the weight on the main gear (95 means 95 %)
    double NumTires = 0.0;                 // as entered, not rounded
    double TirePressure = 0.0;             // MPa
    Array1<double, kMaxTires> TireX;       // mm
    Array1<double, kMaxTires> TireY;       // mm
    Array1<double, kLevelCount> TireLoad;  // N per tire at each level
    Array1<double, kLevelCount> ClearSpacing;  // mm between the closest two tires
    double MaxTireDistance = 0.0;              // mm from the reference tire
    Array1<double, kLevelCount> Weight;        // kN; [1] maximum, [5] minimum
    // mm between the centre lines of the left and right main gears; 0 when
    // not known. Only the classification ratings use it.
    double MainGearTrack = 0.0;

    bool operator==(const AircraftData&) const = default;
};

}  // namespace pavechart
