/*
 * Turns the chart surface's drawing calls into QPainter calls in the surface's current units.
 * attachPainter sets the twips-to-device mapping, and deviceFromUnits puts a units-to-twips scale
 * in front of it, so coordinates reach the painter as given. paintLine does not stroke at once: it
 * gathers connected segments of one colour, width and style in pending_. Every other drawing call,
 * painter change or unit change strokes that polyline first, so strokes keep the order of their
 * calls.
 */
#include "charts/qt/paintersurface.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include "charts/qt/chartfont.h"
#include "charts/qt/polylinesimplify.h"
#include "charts/qt/vectorstate.h"

namespace pavechart {

// Red is the low byte, green the next and blue the third: 0x0000FF gives red 255, green 0, blue 0.
QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8) & 0xFFU),
                  static_cast<int>((colour >> 16) & 0xFFU));
}

PainterSurface::PainterSurface(const TextMetrics& metrics)
    : DrawingSurface(metrics), referenceFont_(chartReferenceFont()) {
    // Measured once at the reference size; paintText scales it with the text, which keeps the
    // baseline at y plus the scaled ascent.
    referenceAscent_ = QFontMetricsF(referenceFont_).ascent();
    // A chart command makes its surface first and then computes the chart;
    // whatever the application painted before must not slow that down.
    clearUpperVectorState();
}

PainterSurface::~PainterSurface() = default;

void PainterSurface::attachPainter(QPainter* painter, const QTransform& deviceFromTwips) {
    // Strokes the held polyline with the old painter and mapping before they are replaced.
    flushPending();
    painter_ = painter;
    deviceFromTwips_ = deviceFromTwips;
    if (painting()) painter_->setWorldTransform(deviceFromUnits());
}

QTransform PainterSurface::deviceFromUnits() const {
    // Qt applies the left-hand transform first, so a point goes from units to twips, then to the
    // device.
    const double twipsPerUnit = 1 / unitsPerTwip();
    return QTransform::fromScale(twipsPerUnit, twipsPerUnit) * deviceFromTwips_;
}

bool PainterSurface::painting() const {
    return painter_ != nullptr && painter_->isActive();
}

QPen PainterSurface::currentPen(Colour colour) const {
    QPen pen = devicePen(drawWidth(), drawStyle());
    // devicePen gives the width in twips; the world transform maps current units, so the width is
    // converted to them.
    pen.setWidthF(pen.widthF() * unitsPerTwip());
    pen.setColor(toQColor(colour));
    return pen;
}

void PainterSurface::flushPending() {
    // A polyline needs two vertices, so a lone point draws nothing; without an active painter the
    // held points are dropped, not kept.
    if (pending_.size() >= 2 && painting()) {
        painter_->setPen(pendingPen_);
        painter_->drawPolyline(simplifiedPolyline(pending_, pendingTolerance_));
    }
    pending_.clear();
}

void PainterSurface::paintLine(double x1, double y1, double x2, double y2, Colour colour) {
    const QPointF from(x1, y1);
    // Joins only when the segment starts exactly at the last held point with unchanged colour,
    // width and style: (0,0)-(10,0) then (10,0)-(10,5) become one three-vertex polyline.
    const bool continues = !pending_.isEmpty() && pending_.last() == from &&
                           pendingColour_ == colour && pendingWidth_ == drawWidth() &&
                           pendingStyle_ == drawStyle();
    if (!continues) {
        flushPending();
        pending_.append(from);
        pendingColour_ = colour;
        pendingWidth_ = drawWidth();
        pendingStyle_ = drawStyle();
        // Taken now: the units may change before the polyline is stroked.
        pendingPen_ = currentPen(colour);
        pendingTolerance_ = polylineTolerance() * unitsPerTwip();
    }
    pending_.append(QPointF(x2, y2));
}

void PainterSurface::paintBox(double x, double y, double w, double h) {
    flushPending();
    if (!painting()) return;
    painter_->setPen(currentPen(kBlack));
    painter_->setBrush(Qt::NoBrush);
    // normalized() gives a negative width or height positive sides, so a box looks the same from
    // whichever corner it is given.
    painter_->drawRect(QRectF(x, y, w, h).normalized());
}

void PainterSurface::paintFilledBox(double x, double y, double w, double h, Colour colour) {
    flushPending();
    if (!painting()) return;
    painter_->fillRect(QRectF(x, y, w, h).normalized(), toQColor(colour));
}

void PainterSurface::paintEllipse(double x, double y, double rx, double ry) {
    flushPending();
    if (!painting()) return;
    painter_->setPen(currentPen(kBlack));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawEllipse(QPointF(x, y), rx, ry);
}

void PainterSurface::paintText(double x, double y, std::string_view text) {
    flushPending();
    // A size of zero or below has no text to show; mirroring it would be worse.
    if (!painting() || !(fontSize() > 0)) return;
    const double scale = fontSize() * kTwipsPerPoint * unitsPerTwip() / kChartFontReferencePixels;
    // save and restore keep the translation, scale, font and pen local to this text.
    painter_->save();
    painter_->translate(x, y);
    painter_->scale(scale, scale);
    painter_->setFont(referenceFont_);
    painter_->setPen(QPen(Qt::black));
    painter_->drawText(QPointF(0, referenceAscent_),
                       QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter_->restore();
}

void PainterSurface::onSetMillimetres() {
    // Held points are in the old units, so they are stroked before the world transform changes.
    flushPending();
    if (painting()) painter_->setWorldTransform(deviceFromUnits());
}

}  // namespace pavechart
