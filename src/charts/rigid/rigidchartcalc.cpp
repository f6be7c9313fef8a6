#include "charts/rigid/rigidchartcalc.h"

#include "charts/rigid/rigidscale.h"
#include "models/interpolate.h"
#include "models/rigidcalc.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// The curves are sampled on the weakest subgrade of the chart.
constexpr double kBaseModulus = 10;
// Sampling stops once the stress falls below the lowest flexural strength
// (after at least five samples).
constexpr double kLowestStrength = 2.75;
constexpr int kSampleTotal = 25;

// Working arrays of one computation. They are zero-filled once and are not
// cleared between the levels: an entry a level does not reach keeps what an
// earlier level left there.
struct Work {
    Array1<double, kSampleTotal> BaseStress;
    Array1<double, kSampleTotal> scaledThickness;
    Array1<double, kSampleTotal> scaledStress;
};

// Samples the level on K = 10 into BaseStress and returns SampleCount: one
// more than the last sample evaluated, 26 when no sample fell below 2.75 MPa.
int sample(Work& w, const AircraftData& aircraft, int level) {
    // The gear's imprints do not depend on the slab: built once per level,
    // they give rigidcalc's stress for every sample.
    const RigidImprints imprints(aircraft, level);
    // Each level starts from zeros. A stress that a heavier level left past
    // this level's samples would let the reading find an interval this level
    // does not have, and extrapolate a thickness far off the chart; with zeros
    // a strength above the first sample's stress reads no interval, 0.
    w.BaseStress = Array1<double, kSampleTotal>{};
    for (int j = 1; j <= kSampleTotal; ++j) {
        w.BaseStress[j] = imprints.stress(kThicknessSamples[j], kBaseModulus);
        if (w.BaseStress[j] < kLowestStrength && j > 4) return j + 1;
    }
    return kSampleTotal + 1;
}

// Level 1 on the eight other moduli, by scaling its K = 10 samples.
void scaleLevel1(Work& w, RigidChartData& r) {
    const int n = r.SampleCount[1];
    for (int m = 2; m <= kModulusValues.size(); ++m) {
        const ModulusScale scale = modulusscale(kModulusValues[m]);
        // Runs to SampleCount, one past the samples evaluated; with 26 the
        // 25-entry arrays end the computation.
        for (int j = 1; j <= n; ++j) {
            w.scaledThickness[j] =
                checkFinite(scale.c * kThicknessSamples[j], "rigidchartcalc: scaling");
            w.scaledStress[j] = checkedDiv(w.BaseStress[j], scale.c2, "rigidchartcalc: scaling");
        }
        for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
            r.RequiredThickness[1][s][m] =
                interpolate(n, w.scaledThickness, w.scaledStress, kFlexuralStrengths[s]);
        }
    }
}

}  // namespace

RigidChartData rigidchartcalc(const AircraftData& aircraft) {
    RigidChartData r;
    Work w;
    for (int level = 1; level <= kLevelCount; ++level) {
        r.SampleCount[level] = sample(w, aircraft, level);
        for (int s = 1; s <= kFlexuralStrengths.size(); ++s) {
            r.RequiredThickness[level][s][1] = interpolate(r.SampleCount[level], kThicknessSamples,
                                                           w.BaseStress, kFlexuralStrengths[s]);
        }
        if (level == 1) scaleLevel1(w, r);
    }
    r.ThicknessMin = thicknessscalemin(r.RequiredThickness[1][4][9]);
    const ThicknessScale scale = thicknessscalestep(r.ThicknessMin, r.RequiredThickness[1][2][1]);
    r.ThicknessStep = scale.step;
    r.ThicknessMax = scale.maximum;
    return r;
}

}  // namespace pavechart
