// One full evaluation of the example 20-tire aircraft (examples/twenty-tire.json):
// every weight, design thickness and allowable weight, and on the rigid
// chart the origin check, next to the floor of the rigid chart's own
// computation for the same aircraft.
#include <benchmark/benchmark.h>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/rigid/rigidchartcalc.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"
#include "twentytireexample.h"

namespace pavechart {
namespace {

AircraftData exampleTwentyTires() {
    const InputTexts texts = twentyTireExampleTexts();
    AircraftData aircraft;
    getinputs(aircraft, texts);
    loadlevels(aircraft);
    return aircraft;
}

void BM_RigidEvaluationTwentyTires(benchmark::State& state) {
    const AircraftData aircraft = exampleTwentyTires();
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluaterigid(aircraft, 80, 400));
}
BENCHMARK(BM_RigidEvaluationTwentyTires)->Unit(benchmark::kMillisecond);

void BM_FlexibleEvaluationTwentyTires(benchmark::State& state) {
    const AircraftData aircraft = exampleTwentyTires();
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluateflexible(aircraft, 80, 900));
}
BENCHMARK(BM_FlexibleEvaluationTwentyTires)->Unit(benchmark::kMillisecond);

// The origin check alone: the slab of the check and every point of the gear.
void BM_OriginCheckTwentyTires(benchmark::State& state) {
    const AircraftData aircraft = exampleTwentyTires();
    for (auto _ : state)
        benchmark::DoNotOptimize(origincheck(aircraft));
}
BENCHMARK(BM_OriginCheckTwentyTires)->Unit(benchmark::kMillisecond);

// What the chart itself costs for the same aircraft.
void BM_RigidChartCalcTwentyTires(benchmark::State& state) {
    const AircraftData aircraft = exampleTwentyTires();
    for (auto _ : state)
        benchmark::DoNotOptimize(rigidchartcalc(aircraft));
}
BENCHMARK(BM_RigidChartCalcTwentyTires)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pavechart
