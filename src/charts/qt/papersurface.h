#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <memory>

#include "charts/qt/paintersurface.h"

namespace pavechart {

// Pen widths on paper, in millimetres: thin for the grid, frame lines and
// dimensions (width 1), bolder for curves and boxes (width 2), so the page
// reads like the screen chart. Wider pens are 0.25 mm per unit of width.
double paperPenMillimetres(int width);

// The printed page's surface: a page of a printer or a PDF writer, or a whole
// page shown on another device (an image, an SVG). Units are twips until
// setmillimetres, then millimetres; y grows downward from the top-left of the
// printable area (the page layout's paint rect). Pens: paperPenMillimetres,
// dashes 2 mm on 1 mm off and dots 0.2 mm every 0.8 mm at width 1 (solid when
// wider). Antialiased. Only one page is ever drawn.
class PaperSurface : public PainterSurface {
public:
    // Draws a page for `device` (a QPrinter or a QPdfWriter, whose page layout
    // and resolution are already set). The page is kept in memory until
    // enddoc hands it to the device in one go, which sends it to the printer
    // or completes the PDF: a chart that fails before enddoc leaves the device
    // untouched. enddoc throws std::runtime_error when the device cannot
    // start its document.
    // Throws ChartFontMissing when the charts' font is not installed.
    PaperSurface(QPagedPaintDevice& device, const TextMetrics& metrics);

    // Draws a page of `layout` through `painter` (active, not owned), whose
    // device coordinates show the whole page, top-left at (0, 0), with
    // `pixelsPerMillimetre` device units to the millimetre. enddoc stops the
    // drawing; the caller ends the painter.
    PaperSurface(QPainter& painter, const QPageLayout& layout, double pixelsPerMillimetre,
                 const TextMetrics& metrics);

    // A page neither ended nor aborted is discarded: an unfinished chart is
    // never printed.
    ~PaperSurface() override;

    // For a failed chart: stops drawing and discards the page, which never
    // reaches the device. Harmless after enddoc or a previous abort.
    void abort();
    // True once enddoc has ended the document.
    bool ended() const { return ended_; }

protected:
    QPen devicePen(int width, int style) const override;
    void onEnddoc() override;

private:
    // The page being drawn for a paged device, in its device coordinates.
    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QPicture> page_;
    std::unique_ptr<QPainter> recorder_;
    bool ended_ = false;
    bool aborted_ = false;
};

}  // namespace pavechart
