#include "classification/pcrcheck.h"

#include <cmath>
#include <stdexcept>

#include "numeric/failure.h"
#include "numeric/rootfinder.h"

namespace pavechart {
namespace {

// ICAO's overload guidance: up to 10 % above the published rating.
constexpr double kOverload = 1.10;
// The allowable weight is found to this and then rounded down to 0.1 kN.
constexpr double kWeightTolerance = 0.01;
// Steps of 10 % down from the proportional guess: far below any aircraft.
constexpr int kMaxSteps = 200;

}  // namespace

const char* pcrVerdictName(PcrVerdict verdict) {
    switch (verdict) {
        case PcrVerdict::Within:
            return "within";
        case PcrVerdict::Overload:
            return "overload";
        case PcrVerdict::Beyond:
            return "beyond";
    }
    return "";
}

PcrVerdict pcrVerdict(double acr, double pcr) {
    if (acr <= pcr) return PcrVerdict::Within;
    if (acr <= kOverload * pcr) return PcrVerdict::Overload;
    return PcrVerdict::Beyond;
}

PcrCheck checkPcr(const AircraftData& aircraft, double weightKn, double maxWeightKn,
                  const PcrCode& code) {
    if (!(maxWeightKn > 0 && std::isfinite(maxWeightKn)))
        throw std::invalid_argument("the maximum weight must be positive");
    PcrCheck check;
    check.code = code;
    auto acrAt = [&](double w) {
        return classificationRating(aircraft, w, code.pavement, code.subgrade);
    };
    check.rating = acrAt(weightKn);
    check.verdict = pcrVerdict(check.rating.acr, code.pcr);
    check.tirePressureOk = tirePressureWithin(code.pressure, aircraft.TirePressure);

    const double atMax = weightKn == maxWeightKn ? check.rating.acr : acrAt(maxWeightKn).acr;
    if (atMax <= code.pcr) {
        check.maximumWithin = true;
        check.allowableWeightKn = maxWeightKn;
        return check;
    }
    // The rating grows nearly in proportion to the weight: start there.
    const RootFunction f = [&](double w) { return acrAt(w).acr - code.pcr; };
    double high = maxWeightKn;
    double fHigh = atMax - code.pcr;
    double low = maxWeightKn * code.pcr / atMax;
    double fLow = f(low);
    for (int step = 0; fLow > 0; ++step) {
        if (step == kMaxSteps)
            fail(FailureKind::Overflow, "allowable weight: no weight within the code");
        high = low;
        fHigh = fLow;
        low *= 0.9;
        fLow = f(low);
    }
    const double w = findroot(f, low, fLow, high, fHigh, kWeightTolerance);
    check.allowableWeightKn = std::floor((w - kWeightTolerance) * 10) / 10;
    return check;
}

}  // namespace pavechart
