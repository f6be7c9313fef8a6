#pragma once

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/qt/papersurface.h"

class QPrinter;
class QWidget;

namespace pavechart {

class MessageBoxes;
class TextMetrics;

// Prints the paper layout of `kind`, drawn from `boxes` into `aircraft`, on
// `printer` (its page and copies already chosen): the page goes out only once the chart has
// ended it, so a chart that fails starts no print job. Each failure is shown
// over `parent` in an error box titled with the chart's name. Returns whether
// the page was sent. The print buttons and the chart window's Print share it;
// the window's `overlay` is drawn over the chart before the page goes out.
bool printChart(QPrinter& printer, ChartKind kind, AircraftData& aircraft, const InputTexts& boxes,
                const TextMetrics& metrics, MessageBoxes& messages, QWidget* parent,
                const SurfaceDrawing& overlay = {});

}  // namespace pavechart
