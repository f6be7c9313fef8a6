#pragma once

#include <QPainter>
#include <QPicture>

namespace pavechart {

// Plays `picture` through `painter` with one unit of the picture to one unit
// of the painter's current coordinates. (QPicture on its own rescales by the
// ratio of its resolution to the device's, which would move a drawing made in
// twips or device pixels on any device that is not at the screen's default.)
void playPicture(QPainter& painter, const QPicture& picture);

}  // namespace pavechart
