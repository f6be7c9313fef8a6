/*
 * Records one printed page as a QPicture in sheet millimetres. The constructor starts a painter on
 * the picture, mapping twips to millimetres offset by the printable area's corner. onEnddoc runs
 * the optional overlay, strokes what is held, ends the recording and sets the bounding rect to the
 * whole sheet. page() hands the picture out only after that.
 */
#include "charts/qt/papersurface.h"

#include <QList>
#include <QTransform>

namespace pavechart {

double paperPenMillimetres(int width) {
    // Widths 1 and below give 0.2 mm; wider ones 0.25 mm per unit, so width 2 is 0.5 mm and width
    // 3 is 0.75 mm.
    if (width <= 1) return 0.2;
    return 0.25 * width;
}

ChartPageNotEnded::ChartPageNotEnded() : std::logic_error("the chart did not end its page") {}

PaperSurface::PaperSurface(const QPageLayout& layout, const TextMetrics& metrics,
                           SurfaceDrawing beforeEnd)
    : PainterSurface(metrics),
      sheet_(layout.fullRect(QPageLayout::Millimeter)),
      beforeEnd_(std::move(beforeEnd)) {
    recorder_.begin(&page_);
    recorder_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF origin = layout.paintRect(QPageLayout::Millimeter).topLeft();
    // Twips divided by twips per millimetre, then moved by the paint rect's top-left, so twip (0,
    // 0) lands on the printable corner.
    attachPainter(&recorder_,
                  QTransform::fromScale(1 / kTwipsPerMillimetre, 1 / kTwipsPerMillimetre) *
                      QTransform::fromTranslate(origin.x(), origin.y()));
}

PaperSurface::~PaperSurface() {
    // An unfinished page is dropped with the surface.
    discardPending();
    // The held points were just discarded, so detaching strokes nothing onto the dropped page.
    attachPainter(nullptr, QTransform());
    if (recorder_.isActive()) recorder_.end();
}

const QPicture& PaperSurface::page() const {
    if (!ended_) throw ChartPageNotEnded();
    return page_;
}

QPen PaperSurface::devicePen(int width, PenStyle style) const {
    QPen pen;
    // In twips, as devicePen returns; the base converts it to the current units.
    pen.setWidthF(paperPenMillimetres(width) * kTwipsPerMillimetre);
    pen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1 && style == PenStyle::Dash) {
        pen.setDashPattern(QList<qreal>{10, 5});  // 2 mm on, 1 mm off at 0.2 mm
        pen.setCapStyle(Qt::FlatCap);
    } else if (width <= 1 && style == PenStyle::Dot) {
        pen.setDashPattern(QList<qreal>{1, 3});  // 0.2 mm dots, 0.8 mm apart
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

void PaperSurface::onEnddoc() {
    // An enddoc from inside the overlay belongs to the one already running.
    if (ended_ || ending_) return;
    if (beforeEnd_) {
        // While set, an enddoc from the overlay returns at once; it is cleared on both exits, so a
        // throwing overlay leaves the page open.
        ending_ = true;
        try {
            beforeEnd_(*this);
        } catch (...) {
            ending_ = false;
            throw;
        }
        ending_ = false;
    }
    flushPending();
    attachPainter(nullptr, QTransform());
    recorder_.end();
    // toAlignedRect rounds the sheet outward to whole millimetres.
    page_.setBoundingRect(sheet_.toAlignedRect());
    ended_ = true;
}

}  // namespace pavechart
