#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPicture>
#include <QRectF>
#include <functional>
#include <stdexcept>

#include "charts/qt/paintersurface.h"

namespace pavechart {

// Pen widths on paper, in millimetres: thin for the grid, frame lines and
// dimensions (width 1), bolder for curves and boxes (width 2), so the page
// reads like the screen chart. Wider pens are 0.25 mm per unit of width.
double paperPenMillimetres(int width);

// Something drawn on a surface in the units it has at that moment: an overlay
// on a finished chart.
using SurfaceDrawing = std::function<void(DrawingSurface&)>;

// A drawing sequence that returned without ending its page: a fault of the
// program, never of the aircraft. Nothing of the page is sent or written.
class ChartPageNotEnded : public std::logic_error {
public:
    ChartPageNotEnded();
};

// The printed page's surface, the one way a page is made for every device it
// goes to (printer, PDF, SVG, PNG): the page is recorded as a picture in
// millimetres from the top-left corner of the whole sheet, and a device only
// ever receives a page that enddoc has finished. Units are twips until
// setmillimetres, then millimetres; y grows downward from the top-left of the
// printable area (the layout's paint rect). Pens: paperPenMillimetres, dashes
// 2 mm on 1 mm off and dots 0.2 mm every 0.8 mm at width 1 (solid when
// wider). Antialiased. Only one page is ever drawn: what is drawn after enddoc
// is not kept.
class PaperSurface : public PainterSurface {
public:
    // A page of `layout`. When enddoc comes, `beforeEnd` (if set) draws on this
    // surface, in its units at that moment, just before the page is closed.
    // Throws ChartFontMissing when the charts' font is not installed.
    explicit PaperSurface(const QPageLayout& layout, const TextMetrics& metrics,
                          SurfaceDrawing beforeEnd = {});
    ~PaperSurface() override;

    // True once enddoc has closed the page.
    bool ended() const { return ended_; }
    // The closed page in millimetres, (0, 0) at the sheet's top-left corner,
    // its bounding rect the whole sheet. Throws ChartPageNotEnded before
    // enddoc: an unfinished page never goes anywhere.
    const QPicture& page() const;
    // The whole sheet in millimetres.
    QRectF sheet() const { return sheet_; }

protected:
    QPen devicePen(int width, PenStyle style) const override;
    void onEnddoc() override;

private:
    QRectF sheet_;
    SurfaceDrawing beforeEnd_;
    QPicture page_;
    QPainter recorder_;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace pavechart
