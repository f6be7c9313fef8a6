// The chart computations against the model evaluations they cannot avoid.
#include <benchmark/benchmark.h>

#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/inputboxes.h"
#include "aircraft/loadlevels.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/rigid/rigidchartcalc.h"
#include "models/flexstrength.h"
#include "models/rigidcalc.h"

namespace pavechart {
namespace {

// Twenty tires, five rows of four 150 cm apart along x and 100 cm across,
// with equal maximum and minimum weight so that every level is the same.
// At 4400 kN each level falls below 2.75 MPa only at 700 mm, the 24th
// sample: 120 model evaluations, the most a chartable aircraft needs.
AircraftData worstCase() {
    InputTexts texts;
    texts[inputbox::kName] = "Twenty";
    texts[inputbox::kMaxWeight] = "4400";
    texts[inputbox::kMinWeight] = "4400";
    texts[inputbox::kPercent] = "95";
    texts[inputbox::kPressure] = "1.5";
    texts[inputbox::kTireCount] = "20";
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j) {
            const int tire = 4 * i + j + 1;
            texts[inputbox::tireX(tire)] = std::to_string(150 * i);
            texts[inputbox::tireY(tire)] = std::to_string(100 * j - 150);
        }
    }
    AircraftData a;
    getinputs(a, texts);
    loadlevels(a);
    return a;
}

void BM_RigidChartCalcWorstCase(benchmark::State& state) {
    const AircraftData a = worstCase();
    for (auto _ : state)
        benchmark::DoNotOptimize(rigidchartcalc(a));
}
BENCHMARK(BM_RigidChartCalcWorstCase)->Unit(benchmark::kMillisecond);

// Floor: the same 120 stresses and nothing else.
void BM_RigidModelFloorWorstCase(benchmark::State& state) {
    const AircraftData a = worstCase();
    for (auto _ : state) {
        double sum = 0;
        for (int level = 1; level <= kLevelCount; ++level) {
            const RigidImprints imprints(a, level);
            for (int j = 1; j <= 24; ++j)
                sum += imprints.stress(kThicknessSamples[j], 10);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RigidModelFloorWorstCase)->Unit(benchmark::kMillisecond);

void BM_FlexChartCalcAndSamples(benchmark::State& state) {
    const AircraftData a = worstCase();
    for (auto _ : state) {
        FlexChartData chart = flexchartcalc(a);
        flexsamples(chart, a);
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_FlexChartCalcAndSamples)->Unit(benchmark::kMicrosecond);

// Floor: the strengths the flexible computation evaluates (S0, the scan up
// to where it stops, the 105 samples), and nothing else.
void BM_FlexModelFloor(benchmark::State& state) {
    const AircraftData a = worstCase();
    FlexChartData chart = flexchartcalc(a);
    flexsamples(chart, a);
    for (auto _ : state) {
        double sum = flexstrength(a, chart.t0, 1);
        for (int u = 1; u <= chart.u; ++u)
            sum += flexstrength(a, (u - 1) * 100.0, 1);
        for (int k = 1; k <= kLevelCount; ++k) {
            for (int j = 1; j <= 21; ++j)
                sum += flexstrength(a, chart.t[j], k);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FlexModelFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pavechart
