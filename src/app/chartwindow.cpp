#include "app/chartwindow.h"

#include <QPainter>
#include <algorithm>

#include "app/twips.h"
#include "charts/chartwindowdesign.h"
#include "charts/qt/windowsurface.h"

namespace pavechart {

ChartWindow::ChartWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmflexchart"));
    setWindowTitle(QStringLiteral("PaveChart - Design Chart"));
    // The whole client area is painted: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyDesignedSize();
}

void ChartWindow::applyDesignedSize() {
    const QRect frame = frameGeometry();
    setOuterGeometry(*this,
                     QRect(frame.topLeft(), QSize(twipsToPixelsX(kChartWindowWidth, *this),
                                                  twipsToPixelsY(kChartWindowHeight, *this))));
}

void ChartWindow::setPicture(const QPicture& picture) {
    picture_ = picture;
    update();
}

QRectF ChartWindow::chartRect() const {
    const QRectF area = kChartClientArea;
    // One scale for both directions: text and the gear plan's circles keep
    // their shape whatever the window's proportions.
    const double scale = std::min(width() / area.width(), height() / area.height());
    const QSizeF size(area.width() * scale, area.height() * scale);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void ChartWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (picture_.isNull()) return;
    const QRectF target = chartRect();
    const QRectF area = kChartClientArea;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.width(), target.height() / area.height());
    // Lines that run past the designed area end at its edge, as they would at
    // the edge of a window of the designed size.
    painter.setClipRect(area);
    painter.drawPicture(0, 0, picture_);
}

}  // namespace pavechart
