// The eight classification ratings of the library's B777-300ER at its maximum
// weight (data/aircraft/b777-300er.json: six tires of one leg, its track), and
// beside them one step of each search: the gear's repetitions on one flexible
// pavement and its stress under one slab, the floors the searches repeat.
#include <benchmark/benchmark.h>

#include "classification/acr.h"
#include "classification/acrgear.h"
#include "classification/flexiblerating.h"
#include "classification/referencepavements.h"
#include "classification/rigidrating.h"

namespace pavechart {
namespace {

AircraftData libraryB777() {
    AircraftData a;
    a.PctMainGear = 46.23;
    a.TirePressure = 1.52;
    a.NumTires = 6;
    const double tires[6][2] = {{0, 0},       {0, 1397}, {1448, 0},
                                {1448, 1397}, {2896, 0}, {2896, 1397}};  // mm
    for (int i = 1; i <= 6; ++i) {
        a.TireX[i] = tires[i - 1][0];
        a.TireY[i] = tires[i - 1][1];
    }
    a.MainGearTrack = 10970;
    return a;
}

constexpr double kMaxKn = 3456.3;

void all8(benchmark::State& state) {
    const AircraftData aircraft = libraryB777();
    for (auto _ : state)
        benchmark::DoNotOptimize(classificationRatings(aircraft, kMaxKn));
}
BENCHMARK(all8)->Name("acr/all8")->Unit(benchmark::kMillisecond);

// One trial base of the flexible search on subgrade D: a layered solution at
// the top of the subgrade, its strain table and the worst line of both legs.
void flexibleStep(benchmark::State& state) {
    const acr::AcrGear gear = acr::acrGear(libraryB777(), kMaxKn);
    const double subgrade = acr::subgradeModulusPsi(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(acr::gearRepetitions(gear, 40, subgrade));
}
BENCHMARK(flexibleStep)->Name("acr/flexibleStep")->Unit(benchmark::kMillisecond);

// One trial slab of the rigid search on subgrade D: the stresses under the six tires.
void rigidStep(benchmark::State& state) {
    const acr::AcrGear gear = acr::acrGear(libraryB777(), kMaxKn);
    const double subgrade = acr::subgradeModulusPsi(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(acr::legSlabStress(gear, 20, subgrade));
}
BENCHMARK(rigidStep)->Name("acr/rigidStep")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pavechart
