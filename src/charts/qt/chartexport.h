#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"
#include "charts/qt/papersurface.h"
#include "charts/textmetrics.h"

namespace pavechart {

enum class ExportFormat { Pdf, Svg, Png };
enum class PageSize { A4, Letter };

// Resolutions a PNG may be made at, dots per inch. Above the maximum an image
// would take hundreds of megabytes.
inline constexpr int kMinExportDpi = 10;
inline constexpr int kMaxExportDpi = 600;

// What file to make of which chart.
struct ExportRequest {
    ChartKind chart = ChartKind::Flexible;
    Device device = Device::Paper;  // which layout SVG and PNG show; PDF is always paper
    ExportFormat format = ExportFormat::Pdf;
    PageSize page = PageSize::A4;  // paper layout only
    int dpi = 192;                 // PNG only
    QString title;                 // PDF only: the document's title
    // Drawn on the chart's own surface once the chart has drawn everything, in
    // that surface's units then (twips on screen, millimetres on paper): on
    // paper just before the page is closed, on screen after the sequence.
    // Empty: nothing more is drawn.
    SurfaceDrawing overlay;
};

// A drawing sequence of the layout an output shows: the chart's own
// (drawChart) or, where the output machinery itself is under test, any other.
using ChartSequence = std::function<void(DrawingSurface&)>;

// One rule for every output, printer and files alike: the chart is drawn in
// memory first, and only a chart that has finished (and, on paper, ended its
// page) is handed over. When the sequence fails (RunTimeFailure) or a paper
// sequence returns without ending its page (ChartPageNotEnded), the exception
// goes to the caller, no print job starts and no bytes exist.

// The paper layout of `chart`, drawn from `texts` into `aircraft`, on one page
// of `device` (a QPrinter or a QPdfWriter, its page layout and document
// settings already made), laid out on the device's page layout with (0, 0) at
// its printable area's corner. `overlay` as in ExportRequest. Throws as above,
// std::runtime_error when the device cannot start its document, and
// ChartFontMissing.
void drawPage(QPagedPaintDevice& device, ChartKind chart, AircraftData& aircraft,
              const InputTexts& texts, const TextMetrics& metrics,
              const SurfaceDrawing& overlay = {});
// The same for any paper sequence.
void drawPage(QPagedPaintDevice& device, const ChartSequence& sequence, const TextMetrics& metrics,
              const SurfaceDrawing& overlay = {});

// The page the paper layout is drawn on in files: portrait, with 5 mm
// unprintable margins all round like a printer's, so the chart sits on the
// page as it would come out of one.
QPageLayout exportPageLayout(PageSize page);

// Draws the requested chart of the aircraft given by `texts` (a fresh record
// each time) and returns the bytes of the file:
// - PDF: the paper layout, one page of exportPageLayout, as a printer gets it;
// - SVG: screen: the chart window's picture, view box 0 0 7380 8604 in twips;
//   paper: the whole page, white, view box in millimetres (0 0 210 297 for A4);
// - PNG: the same drawings on a white image at `dpi` dots per inch (screen:
//   the 7380 x 8604 twips window; paper: the whole page).
// Throws as above, std::invalid_argument for a dpi outside kMinExportDpi to
// kMaxExportDpi (PNG), ChartFontMissing, and std::runtime_error when Qt
// cannot produce the file.
QByteArray exportChart(const ExportRequest& request, const InputTexts& texts,
                       const TextMetrics& metrics);
// The same for any sequence of the requested device's layout; request.chart
// is not used.
QByteArray exportDrawing(const ExportRequest& request, const ChartSequence& sequence,
                         const TextMetrics& metrics);

}  // namespace pavechart
