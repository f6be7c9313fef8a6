/*
 * Replays a picture one unit to one unit of the painter, first scaling each axis by the picture's
 * logical dpi over the device's; save and restore keep that scale local.
 */
#include "charts/qt/picturereplay.h"

#include <QPaintDevice>

namespace pavechart {

void playPicture(QPainter& painter, const QPicture& picture) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr) return;
    painter.save();
    painter.scale(static_cast<double>(picture.logicalDpiX()) / device->logicalDpiX(),
                  static_cast<double>(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

}  // namespace pavechart
