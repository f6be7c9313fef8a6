// An aircraft against a published pavement classification rating code.
#pragma once

#include "aircraft/aircraftdata.h"
#include "classification/acr.h"
#include "classification/pcrcode.h"

namespace pavechart {

enum class PcrVerdict {
    Within,    // ACR <= PCR
    Overload,  // up to 10 % above: within the overload guidance, for the aerodrome to allow or not
    Beyond,    // more than 10 % above
};
const char* pcrVerdictName(PcrVerdict verdict);  // "within", "overload", "beyond"

// The verdict of a rating against a code's rating.
PcrVerdict pcrVerdict(double acr, double pcr);

struct PcrCheck {
    PcrCode code;
    ClassificationRating rating;  // on the code's pavement and subgrade at the weight checked
    PcrVerdict verdict = PcrVerdict::Within;
    bool tirePressureOk = true;
    // The highest weight (kN, rounded down to 0.1 kN) whose rating equals the
    // code's, or the maximum weight when that is within the code.
    double allowableWeightKn = 0;
    bool maximumWithin = false;  // the maximum weight is within the code
};

// Checks the aircraft at `weightKn` against the code; `maxWeightKn` bounds
// the allowable weight. Throws as classificationRating does.
PcrCheck checkPcr(const AircraftData& aircraft, double weightKn, double maxWeightKn,
                  const PcrCode& code);

}  // namespace pavechart
