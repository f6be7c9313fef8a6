#include "charts/qt/papersurface.h"

#include <QList>
#include <QTransform>
#include <stdexcept>

#include "charts/qt/picturereplay.h"

namespace pavechart {

double paperPenMillimetres(int width) {
    if (width <= 1) return 0.2;
    return 0.25 * width;
}

PaperSurface::PaperSurface(QPagedPaintDevice& device, const TextMetrics& metrics)
    : PainterSurface(metrics),
      device_(&device),
      page_(std::make_unique<QPicture>()),
      recorder_(std::make_unique<QPainter>()) {
    recorder_->begin(page_.get());
    recorder_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The device's own origin is the top-left of its printable area.
    attachPainter(recorder_.get(), QTransform::fromScale(device.logicalDpiX() / 1440.0,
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
    discardPending();
    attachPainter(nullptr, QTransform());
    if (recorder_ != nullptr) {
        recorder_->end();
        page_.reset();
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
    ended_ = true;
    if (recorder_ == nullptr) return;
    recorder_->end();
    QPainter out;
    if (!out.begin(device_)) {
        throw std::runtime_error("the printer or PDF writer could not start the document");
    }
    playPicture(out, *page_);
    out.end();
}

}  // namespace pavechart
