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

void ChartWindow::setNotice(const QString& notice) {
    notice_ = notice;
    update();
}

double ChartWindow::noticeHeight() const {
    // Room for the notice wrapped on up to three lines.
    return notice_.isEmpty() ? 0 : 3.4 * fontMetrics().lineSpacing();
}

QRectF ChartWindow::chartRect() const {
    const QRectF area = kChartClientArea;
    const double height = this->height() - noticeHeight();
    // One scale for both directions: text and the gear plan's circles keep
    // their shape whatever the window's proportions.
    const double scale = std::min(width() / area.width(), height / area.height());
    const QSizeF size(area.width() * scale, area.height() * scale);
    return QRectF(QPointF((width() - size.width()) / 2, (height - size.height()) / 2), size);
}

void ChartWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (picture_.isNull()) return;
    const QRectF target = chartRect();
    if (!notice_.isEmpty()) {
        const double margin = fontMetrics().averageCharWidth();
        painter.setPen(Qt::darkRed);
        painter.drawText(
            QRectF(margin, height() - noticeHeight(), width() - 2 * margin, noticeHeight()),
            Qt::AlignCenter | Qt::TextWordWrap, notice_);
    }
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
