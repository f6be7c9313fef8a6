#include "charts/qt/windowsurface.h"

#include <QList>
#include <QTransform>

#include "charts/qt/picturereplay.h"

namespace pavechart {

WindowSurface::WindowSurface(const TextMetrics& metrics, ChartWindowHooks* hooks)
    : PainterSurface(metrics), hooks_(hooks) {
    beginSegment();
}

WindowSurface::~WindowSurface() {
    attachPainter(nullptr, QTransform());
    if (painter_.isActive()) painter_.end();
}

void WindowSurface::beginSegment() {
    current_ = QPicture();
    painter_.begin(&current_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    attachPainter(&painter_, QTransform());
}

void WindowSurface::endSegment() {
    flushPending();
    painter_.end();
    QPicture merged;
    QPainter merger(&merged);
    if (!done_.isNull()) playPicture(merger, done_);
    playPicture(merger, current_);
    merger.end();
    merged.setBoundingRect(kChartClientArea.toRect());
    done_ = merged;
}

QPicture WindowSurface::picture() {
    endSegment();
    beginSegment();
    return done_;
}

void WindowSurface::replay(QPainter& painter, const QRectF& target) {
    const QPicture drawing = picture();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / kChartClientArea.width(),
                  target.height() / kChartClientArea.height());
    // Weight lines may run past the window's edge; the window cuts them there.
    painter.setClipRect(kChartClientArea, Qt::IntersectClip);
    playPicture(painter, drawing);
    painter.restore();
}

QPen WindowSurface::devicePen(int width, PenStyle style) const {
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

void WindowSurface::onReset() {
    flushPending();
    painter_.end();
    done_ = QPicture();
    beginSegment();
    if (hooks_ != nullptr) hooks_->reset();
}

void WindowSurface::onSetBackground(Colour colour) {
    flushPending();
    painter_.save();
    painter_.setWorldTransform(deviceFromTwips());
    painter_.fillRect(kChartClientArea, toQColor(colour));
    painter_.restore();
}

void WindowSurface::onShow() {
    flushPending();
    if (hooks_ != nullptr) hooks_->show();
}

}  // namespace pavechart
