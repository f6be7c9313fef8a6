#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>
#include <stdexcept>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"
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
};

// A drawing sequence that returned without ending its page: a fault of the
// program, never of the aircraft. Nothing of the page is sent or written.
class ChartPageNotEnded : public std::logic_error {
public:
    ChartPageNotEnded();
};

// The one way a chart's page reaches a paged device: the paper layout of
// `chart`, drawn from `texts` into `aircraft`, on one page of `device` (a
// QPrinter or a QPdfWriter, its page layout and document settings already
// made). The page is held until the sequence has ended it, then handed to the
// device in one go. When the chart fails (RunTimeFailure) or does not end
// its page (ChartPageNotEnded), the exception goes to the caller and the
// device is left untouched: no print job starts, no PDF page is written.
// Also throws std::runtime_error when the device cannot start its document,
// and ChartFontMissing.
void drawPage(QPagedPaintDevice& device, ChartKind chart, AircraftData& aircraft,
              const InputTexts& texts, const TextMetrics& metrics);

// The page the paper layout is drawn on in files: portrait, with 5 mm
// unprintable margins all round like a printer's, so the chart sits on the
// page as it would come out of one.
QPageLayout exportPageLayout(PageSize page);

// Draws the requested chart of the aircraft given by `texts` (a fresh record
// each time) and returns the bytes of the file:
// - PDF: the paper layout, one page of exportPageLayout, through drawPage as
//   a printer gets it;
// - SVG: screen: the chart window's picture, view box 0 0 7380 8604 in twips;
//   paper: the whole page, view box in millimetres (0 0 210 297 for A4);
// - PNG: the same drawings on a white image at `dpi` dots per inch (screen:
//   the 7380 x 8604 twips window; paper: the whole page).
// Everything is drawn in memory: when the chart fails, the RunTimeFailure is
// thrown and no bytes exist, so no half chart can be written as a file.
// Also throws ChartPageNotEnded, std::invalid_argument for a dpi outside kMinExportDpi to
// kMaxExportDpi (PNG), ChartFontMissing, and std::runtime_error when Qt
// cannot produce the file.
QByteArray exportChart(const ExportRequest& request, const InputTexts& texts,
                       const TextMetrics& metrics);

}  // namespace pavechart
