// A screen chart command from the button to the painted window: the chart
// computed and drawn on the window surface, then painted once into an image
// of the chart window's designed size, as the window's first paint does;
// beside it the same chart on the recording surface, and the paint alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "charts/chartcatalogue.h"
#include "charts/chartwindowdesign.h"
#include "charts/qt/qttextmetrics.h"
#include "charts/qt/windowsurface.h"
#include "recordingfloor.h"
#include "twentytireexample.h"

namespace pavechart {
namespace {

// The chart window at its designed size on a 96 dpi screen, in pixels.
QSize designedWindowPixels() {
    return QSize(static_cast<int>(kChartWindowWidth / kTwipsPerWindowPixel + 0.5),
                 static_cast<int>(kChartWindowHeight / kTwipsPerWindowPixel + 0.5));
}

// Where the chart window paints the chart in a client area of `pixels`: one
// scale for both directions, the largest that fits, centred. At the designed
// size that is exactly one pixel to 15 twips.
QRectF chartTarget(const QSize& pixels) {
    const double scale = std::min(pixels.width() / kChartClientArea.width(),
                                  pixels.height() / kChartClientArea.height());
    const QSizeF size = kChartClientArea.size() * scale;
    return QRectF(
        QPointF((pixels.width() - size.width()) / 2, (pixels.height() - size.height()) / 2), size);
}

// The window's paint: white, then the chart's picture.
void paintWindow(WindowSurface& surface, QImage& window) {
    QPainter painter(&window);
    painter.fillRect(window.rect(), Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    surface.replay(painter, chartTarget(window.size()));
    painter.end();
}

void chartCommandToPixels(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    const InputTexts texts = twentyTireExampleTexts();
    QImage window(designedWindowPixels(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        WindowSurface surface(metrics);
        surface.reset();
        AircraftData aircraft;
        drawChart(surface, chart, Device::Screen, aircraft, texts);
        paintWindow(surface, window);
        benchmark::DoNotOptimize(window.constBits());
    }
}

// The floor of the command: the same chart on the recording surface.
void chartCommandOnRecording(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    recordChartRuns(state, chart, Device::Screen, twentyTireExampleTexts(), metrics);
}

// The window painting a chart it already has, as on every expose or resize.
void chartRepaint(benchmark::State& state, ChartKind chart) {
    const QtTextMetrics metrics;
    WindowSurface surface(metrics);
    AircraftData aircraft;
    drawChart(surface, chart, Device::Screen, aircraft, twentyTireExampleTexts());
    QImage window(designedWindowPixels(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        paintWindow(surface, window);
        benchmark::DoNotOptimize(window.constBits());
    }
}

BENCHMARK_CAPTURE(chartCommandToPixels, flexible, ChartKind::Flexible)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartCommandOnRecording, flexible, ChartKind::Flexible)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartRepaint, flexible, ChartKind::Flexible)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartCommandToPixels, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartCommandOnRecording, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chartRepaint, rigid, ChartKind::Rigid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pavechart
