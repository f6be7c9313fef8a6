// The chart export and the window surface. Each drawing is timed beside the
// same sequence on the recording surface, the cheapest honest floor: what is
// above it is the cost of painting. The floor starts, as the painter surfaces
// do, with the vector state Qt's painting leaves cleared (see vectorstate.h).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "aircraft/aircrafttexts.h"
#include "charts/qt/chartexport.h"
#include "charts/qt/qttextmetrics.h"
#include "charts/qt/windowsurface.h"
#include "recordingfloor.h"

namespace pavechart {
namespace {

// A worst case for the gear plan and the models: twenty tires.
InputTexts twentyTires() {
    return testing::aircraftTexts(
        "Twenty", "4000", "2000", "95", "1.5", "20",
        {{"0", "0"},     {"80", "0"},    {"0", "170"},   {"80", "170"},  {"200", "0"},
         {"280", "0"},   {"200", "170"}, {"280", "170"}, {"400", "0"},   {"480", "0"},
         {"400", "170"}, {"480", "170"}, {"600", "0"},   {"680", "0"},   {"600", "170"},
         {"680", "170"}, {"800", "0"},   {"880", "0"},   {"800", "170"}, {"880", "170"}});
}

void pdfOfChart(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    const InputTexts texts = twentyTires();
    ExportRequest request;
    request.chart = chart;
    request.format = ExportFormat::Pdf;
    for (auto _ : state)
        benchmark::DoNotOptimize(exportChart(request, texts, metrics));
}

void screenOnWindow(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    const InputTexts texts = twentyTires();
    for (auto _ : state) {
        WindowSurface window(metrics);
        AircraftData aircraft;
        drawChart(window, chart, Device::Screen, aircraft, texts);
        benchmark::DoNotOptimize(window.picture());
    }
}

void screenOnRecording(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    recordChartRuns(state, chart, Device::Screen, twentyTires(), metrics);
}

void paperOnRecording(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    recordChartRuns(state, chart, Device::Paper, twentyTires(), metrics);
}

BENCHMARK_CAPTURE(pdfOfChart, flexible, ChartKind::Flexible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paperOnRecording, flexible, ChartKind::Flexible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pdfOfChart, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paperOnRecording, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOnWindow, flexible, ChartKind::Flexible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOnRecording, flexible, ChartKind::Flexible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOnWindow, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenOnRecording, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pavechart

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
