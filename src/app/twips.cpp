#include "app/twips.h"

#include <QPaintDevice>
#include <QWidget>
#include <QtMath>

namespace pavechart {

int twipsToPixelsX(double twips, const QPaintDevice& device) {
    return qRound(twips * device.logicalDpiX() / kTwipsPerInch);
}

int twipsToPixelsY(double twips, const QPaintDevice& device) {
    return qRound(twips * device.logicalDpiY() / kTwipsPerInch);
}

QRect twipsRect(double left, double top, double width, double height, const QPaintDevice& device) {
    return QRect(twipsToPixelsX(left, device), twipsToPixelsY(top, device),
                 twipsToPixelsX(width, device), twipsToPixelsY(height, device));
}

void setOuterGeometry(QWidget& window, const QRect& outer) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const int extraWidth = frame.width() - client.width();
    const int extraHeight = frame.height() - client.height();
    // move() places the frame's top-left corner; resize() sets the client size.
    window.move(outer.topLeft());
    window.resize(outer.width() - extraWidth, outer.height() - extraHeight);
}

}  // namespace pavechart
