#pragma once

#include <benchmark/benchmark.h>

#include "charts/chartcatalogue.h"
#include "charts/qt/vectorstate.h"
#include "charts/recordingsurface.h"

namespace pavechart {

// The floor of a drawing: the same chart on the recording surface, the
// computation and the operations without any painting. Each run starts as a
// chart command on a painter surface does, with the vector state Qt's
// painting leaves cleared (see vectorstate.h).
inline void recordChartRuns(benchmark::State& state, ChartKind chart, Device device,
                            const InputTexts& texts, const TextMetrics& metrics) {
    for (auto _ : state) {
        clearUpperVectorState();
        RecordingSurface recording(metrics);
        AircraftData aircraft;
        drawChart(recording, chart, device, aircraft, texts);
        benchmark::DoNotOptimize(recording.ops().size());
    }
}

}  // namespace pavechart
