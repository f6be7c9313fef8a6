#include "charts/qt/papersurface.h"

#include <QList>
#include <QPrinter>
#include <QTransform>
#include <stdexcept>

namespace pavechart {

double paperPenMillimetres(int width) {
    if (width <= 1) return 0.2;
    return 0.25 * width;
}

PaperSurface::PaperSurface(QPagedPaintDevice& device, const TextMetrics& metrics)
    : PainterSurface(metrics), device_(&device), ownPainter_(std::make_unique<QPainter>()) {
    if (!ownPainter_->begin(&device)) {
        throw std::runtime_error("the printer or PDF writer could not start the document");
    }
    ownPainter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The device's own origin is the top-left of its printable area.
    attachPainter(ownPainter_.get(), QTransform::fromScale(device.logicalDpiX() / 1440.0,
                                                           device.logicalDpiY() / 1440.0));
}

PaperSurface::PaperSurface(QPainter& painter, const QPageLayout& layout, double pixelsPerMillimetre,
                           const TextMetrics& metrics)
    : PainterSurface(metrics) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF origin = layout.paintRect(QPageLayout::Millimeter).topLeft();
    const QTransform millimetresFromTwips =
        QTransform::fromScale(1 / kTwipsPerMillimetre, 1 / kTwipsPerMillimetre);
    attachPainter(&painter, millimetresFromTwips *
                                QTransform::fromTranslate(origin.x(), origin.y()) *
                                QTransform::fromScale(pixelsPerMillimetre, pixelsPerMillimetre));
}

PaperSurface::~PaperSurface() {
    if (!ended_) abort();
}

void PaperSurface::abort() {
    if (ended_ || aborted_) return;
    aborted_ = true;
    // The held polyline belongs to a chart that will not be printed.
    discardPending();
    attachPainter(nullptr, QTransform());
    if (ownPainter_ != nullptr && ownPainter_->isActive()) {
        if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->abort();
        ownPainter_->end();
    }
}

QPen PaperSurface::devicePen(int width, int style) const {
    QPen pen;
    pen.setWidthF(paperPenMillimetres(width) * kTwipsPerMillimetre);
    pen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1 && style == kDash) {
        pen.setDashPattern(QList<qreal>{10, 5});  // 2 mm on, 1 mm off at 0.2 mm
        pen.setCapStyle(Qt::FlatCap);
    } else if (width <= 1 && style == kDot) {
        pen.setDashPattern(QList<qreal>{1, 3});  // 0.2 mm dots, 0.8 mm apart
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

void PaperSurface::onEnddoc() {
    if (ended_ || aborted_) return;
    flushPending();
    attachPainter(nullptr, QTransform());
    if (ownPainter_ != nullptr && ownPainter_->isActive()) ownPainter_->end();
    ended_ = true;
}

}  // namespace pavechart
