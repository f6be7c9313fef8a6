#include "charts/qt/windowsurface.h"

#include <QList>
#include <QTransform>

#include "charts/qt/picturereplay.h"

namespace pavechart {

WindowSurface::WindowSurface(const TextMetrics& metrics, ChartWindowHooks* hooks)
    : PainterSurface(metrics), hooks_(hooks) {
    // Recording starts at once, so the first drawing call already has a painter.
    beginSegment();
}

WindowSurface::~WindowSurface() {
    // Detaching strokes any held polyline into the segment before its painter ends.
    attachPainter(nullptr, QTransform());
    if (painter_.isActive()) painter_.end();
}

void WindowSurface::beginSegment() {
    current_ = QPicture();
    // Cleared so picture() does not close and merge a segment with nothing drawn in it.
    currentHasDrawing_ = false;
    painter_.begin(&current_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // An identity mapping: the picture is recorded in twips.
    attachPainter(&painter_, QTransform());
}

void WindowSurface::endSegment() {
    flushPending();
    painter_.end();
    // The first segment becomes done_ as it is; later ones are replayed after done_ into a new
    // picture, so newer drawing lies on top.
    if (done_.isNull()) {
        done_ = current_;
    } else {
        QPicture merged;
        QPainter merger(&merged);
        playPicture(merger, done_);
        playPicture(merger, current_);
        merger.end();
        done_ = merged;
    }
    // The picture reports the whole client area as its size, whatever was drawn.
    done_.setBoundingRect(kChartClientArea.toRect());
}

QPicture WindowSurface::picture() {
    // A window repainting over and over between two operations gets the same
    // picture without merging it again.
    if (currentHasDrawing_ || done_.isNull()) {
        endSegment();
        beginSegment();
    }
    return done_;
}

void WindowSurface::replay(QPainter& painter, const QRectF& target) {
    const QPicture drawing = picture();
    painter.save();
    painter.translate(target.topLeft());
    // A target twice the client area's width scales x by 2.
    painter.scale(target.width() / kChartClientArea.width(),
                  target.height() / kChartClientArea.height());
    // Weight lines may run past the window's edge; the window cuts them there.
    painter.setClipRect(kChartClientArea, Qt::IntersectClip);
    playPicture(painter, drawing);
    painter.restore();
}

QPen WindowSurface::devicePen(int width, PenStyle style) const {
    // Widths below 1 draw one pixel; a pixel is 15 twips, so width 2 is 30 twips.
    const int pixels = width < 1 ? 1 : width;
    QPen pen;
    pen.setWidthF(pixels * kTwipsPerWindowPixel);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dashes and dots exist only for the thinnest pen; wider pens are solid.
    if (pixels == 1 && style == PenStyle::Dash) {
        pen.setDashPattern(QList<qreal>{6, 3});
        pen.setCapStyle(Qt::FlatCap);
    } else if (pixels == 1 && style == PenStyle::Dot) {
        pen.setDashPattern(QList<qreal>{1, 2});
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

void WindowSurface::onOperation(const SurfaceOp& /*op*/) {
    // Any surface operation marks the segment as drawn on, so the next picture() merges it.
    currentHasDrawing_ = true;
}

void WindowSurface::onReset() {
    // The current segment and done_ are both thrown away, and recording restarts before the hooks
    // rebuild the window.
    flushPending();
    painter_.end();
    done_ = QPicture();
    beginSegment();
    if (hooks_ != nullptr) hooks_->reset();
}

void WindowSurface::onSetBackground(Colour colour) {
    flushPending();
    painter_.save();
    // Fills in twips whatever the current units, so the fill covers kChartClientArea exactly.
    painter_.setWorldTransform(deviceFromTwips());
    painter_.fillRect(kChartClientArea, toQColor(colour));
    painter_.restore();
}

void WindowSurface::onShow() {
    flushPending();
    if (hooks_ != nullptr) hooks_->show();
}

}  // namespace pavechart
