#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <cmath>

#include "charts/qt/papersurface.h"
#include "charts/qt/picturereplay.h"
#include "charts/qt/qttextmetrics.h"
#include "imageprobe.h"

namespace pavechart::testing {

// Runs `draw` on a PaperSurface for `layout`, ends the page and paints it on
// a white image of the whole sheet at `pixelsPerMm`.
template <typename Draw>
QImage paperImage(const QPageLayout& layout, double pixelsPerMm, Draw draw) {
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    QImage image = whitePage(static_cast<int>(std::lround(sheet.width() * pixelsPerMm)),
                             static_cast<int>(std::lround(sheet.height() * pixelsPerMm)));
    const QtTextMetrics metrics;
    PaperSurface paper(layout, metrics);
    draw(paper);
    paper.enddoc();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerMm, pixelsPerMm);
    playPicture(painter, paper.page());
    painter.end();
    return image;
}

}  // namespace pavechart::testing
