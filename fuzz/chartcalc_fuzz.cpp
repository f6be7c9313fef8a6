// Fuzz target: 46 arbitrary box texts through everything the two chart
// commands compute, on one record kept between them as the input window keeps
// it: getinputs, loadlevels, flexchartcalc, flexsamples; then getinputs,
// loadlevels, rigidchartcalc. Each command may end in a RunTimeFailure; any
// other way out (a crash, a sanitizer report, another exception, a value that
// is not finite, a hang) is a fault and aborts.
//
// Input: the texts of Text1, Text2, ... separated by the byte 0x1f; missing
// texts are empty and Text46 takes the rest of the input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "aircraft/aircraftdata.h"
#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/rigid/rigidchartcalc.h"
#include "inputtexts.h"
#include "numeric/failure.h"

namespace {

using namespace pavechart;

void requireFinite(double value) {
    if (!std::isfinite(value)) std::abort();
}

template <int N>
void requireFinite(const Array1<double, N>& values) {
    for (int i = 1; i <= N; ++i)
        requireFinite(values[i]);
}

// The record must stay finite even after a failure: it outlives the command.
void requireFinite(const AircraftData& a) {
    requireFinite(a.PctMainGear);
    requireFinite(a.NumTires);
    requireFinite(a.TirePressure);
    requireFinite(a.TireX);
    requireFinite(a.TireY);
    requireFinite(a.TireLoad);
    requireFinite(a.ClearSpacing);
    requireFinite(a.MaxTireDistance);
    requireFinite(a.Weight);
}

void requireFinite(const FlexChartData& c) {
    for (double v :
         {c.t0, c.S0, c.Smin, c.Sx, c.tneed, c.dS, c.dt, c.Sspan, c.Smax, c.tspan, c.ttop}) {
        requireFinite(v);
    }
    requireFinite(c.TT);
    requireFinite(c.TS);
    requireFinite(c.t);
    for (int j = 1; j <= 21; ++j)
        requireFinite(c.S[j]);
    if (c.u < 1 || c.u > 41) std::abort();
}

void requireFinite(const RigidChartData& r) {
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int s = 1; s <= 4; ++s)
            requireFinite(r.RequiredThickness[level][s]);
    }
    requireFinite(r.ThicknessMin);
    requireFinite(r.ThicknessMax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTexts texts = fuzz::splitTexts(data, size);
    AircraftData aircraft;

    try {
        getinputs(aircraft, texts);
        loadlevels(aircraft);
        FlexChartData flex = flexchartcalc(aircraft);
        requireFinite(flex);
        flexsamples(flex, aircraft);
        requireFinite(flex);
    } catch (const RunTimeFailure&) {
    }
    requireFinite(aircraft);

    try {
        getinputs(aircraft, texts);
        loadlevels(aircraft);
        requireFinite(rigidchartcalc(aircraft));
    } catch (const RunTimeFailure&) {
    }
    requireFinite(aircraft);
    return 0;
}
