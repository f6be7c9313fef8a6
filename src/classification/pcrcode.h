// A pavement classification rating (PCR) code as aerodromes publish it.
#pragma once

#include <string>
#include <string_view>

#include "classification/acr.h"

namespace pavechart {

// Highest tire pressure the code's category allows.
enum class TirePressureCategory {
    W,  // unlimited
    X,  // up to 1.75 MPa
    Y,  // up to 1.25 MPa
    Z,  // up to 0.50 MPa
};

enum class EvaluationMethod {
    Technical,  // T
    Usage,      // U: from the aircraft that use the pavement
};

struct PcrCode {
    double pcr = 0;
    PavementType pavement = PavementType::Flexible;
    SubgradeCategory subgrade = SubgradeCategory::A;
    TirePressureCategory pressure = TirePressureCategory::W;
    EvaluationMethod method = EvaluationMethod::Technical;
};

// Reads "PCR 550/F/B/X/T": an optional "PCR", a positive rating, then the
// pavement type (F or R), the subgrade category (A to D), the tire pressure
// category (W to Z) and the evaluation method (T or U), separated by "/".
// Letters may be lower case, blanks may stand around every part. Throws
// std::invalid_argument with one line saying what is wrong.
PcrCode parsePcrCode(std::string_view text);

// The code written as published: "PCR 550/F/B/X/T".
std::string pcrCodeText(const PcrCode& code);

// Whether a tire pressure (MPa) is within the category.
bool tirePressureWithin(TirePressureCategory category, double pressureMpa);

}  // namespace pavechart
