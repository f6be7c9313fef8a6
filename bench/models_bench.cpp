// Speed of the pavement models, each next to its floor: the rigid stress
// with and without rebuilding the imprints, and the Kelvin series against
// the single logarithm every evaluation needs.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "aircraft/aircraftdata.h"
#include "models/flexstrength.h"
#include "models/kelvin.h"
#include "models/rigidcalc.h"

namespace pavechart {
namespace {

// Main gears of 1, 4 and 20 tires at load level 1, the origin at tire 1 or
// at the gear's centre as users enter them.
AircraftData gearOf(int tires) {
    AircraftData aircraft;
    aircraft.PctMainGear = 95;
    aircraft.NumTires = tires;
    switch (tires) {
        case 1:
            aircraft.Weight[1] = 250;
            aircraft.TirePressure = 1.25;
            break;
        case 4: {
            aircraft.Weight[1] = 1500;
            aircraft.TirePressure = 1.4;
            const std::array<double, 4> x = {0, 1100, 0, 1100};
            const std::array<double, 4> y = {0, 0, 1450, 1450};
            for (int j = 1; j <= 4; ++j) {
                aircraft.TireX[j] = x[static_cast<std::size_t>(j - 1)];
                aircraft.TireY[j] = y[static_cast<std::size_t>(j - 1)];
            }
            break;
        }
        default: {
            aircraft.Weight[1] = 5000;
            aircraft.TirePressure = 1.5;
            int j = 1;
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 4; ++column, ++j) {
                    aircraft.TireX[j] = -1650.0 + 1100.0 * column;
                    aircraft.TireY[j] = -2900.0 + 1450.0 * row;
                }
            }
            break;
        }
    }
    return aircraft;
}

constexpr double kThickness = 300;  // mm
constexpr double kModulus = 10;     // MPa/m

void BM_RigidCalc(benchmark::State& state) {
    const AircraftData aircraft = gearOf(static_cast<int>(state.range(0)));
    double h = kThickness;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(rigidcalc(aircraft, h, kModulus, 1));
    }
    state.counters["segments"] = static_cast<double>(72 * state.range(0));
}
BENCHMARK(BM_RigidCalc)->Arg(1)->Arg(4)->Arg(20);

// The slab part alone: what a chart pays per thickness once the imprints of
// the level are built.
void BM_RigidImprintsStress(benchmark::State& state) {
    const AircraftData aircraft = gearOf(static_cast<int>(state.range(0)));
    const RigidImprints imprints(aircraft, 1);
    double h = kThickness;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(imprints.stress(h, kModulus));
    }
}
BENCHMARK(BM_RigidImprintsStress)->Arg(1)->Arg(4)->Arg(20);

// Arguments spread over the series range, as the segments of a gear see them.
std::array<double, 64> seriesArguments() {
    std::array<double, 64> z{};
    for (std::size_t i = 0; i < z.size(); ++i)
        z[i] = 0.02 + 3.9 * static_cast<double>(i) / 63.0;
    return z;
}

void BM_KelvinPair(benchmark::State& state) {
    const std::array<double, 64> z = seriesArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvinpair(z[i]));
        i = (i + 1) % z.size();
    }
}
BENCHMARK(BM_KelvinPair);

void BM_KelvinSumThenDiff(benchmark::State& state) {
    const std::array<double, 64> z = seriesArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvinsum(z[i]));
        benchmark::DoNotOptimize(kelvindiff(z[i]));
        i = (i + 1) % z.size();
    }
}
BENCHMARK(BM_KelvinSumThenDiff);

// Floor: the one logarithm that every call forms, whatever follows.
void BM_LogarithmFloor(benchmark::State& state) {
    const std::array<double, 64> z = seriesArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::log(z[i]));
        i = (i + 1) % z.size();
    }
}
BENCHMARK(BM_LogarithmFloor);

// The flexible strength of the four-tire gear across the thicknesses a chart
// scans (one tire, between, whole gear).
void BM_FlexStrength(benchmark::State& state) {
    AircraftData aircraft = gearOf(4);
    aircraft.TireLoad[1] = 356250;
    aircraft.ClearSpacing[1] = 700;
    aircraft.MaxTireDistance = 1823;
    std::array<double, 32> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = 125.0 * static_cast<double>(i);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flexstrength(aircraft, t[i], 1));
        i = (i + 1) % t.size();
    }
}
BENCHMARK(BM_FlexStrength);

}  // namespace
}  // namespace pavechart
