#pragma once

#include <QRect>

class QPaintDevice;
class QWidget;

namespace pavechart {

// Twips in one inch: window layouts are designed in twips and placed in pixels
// by the screen's logical resolution.
inline constexpr double kTwipsPerInch = 1440;

// Pixels for a horizontal or vertical length in twips on the device's screen,
// rounded to the nearest pixel.
int twipsToPixelsX(double twips, const QPaintDevice& device);
int twipsToPixelsY(double twips, const QPaintDevice& device);

// A designed rectangle (left, top, width, height in twips) in pixels. Each of
// the four values is converted on its own, as a control's position and size are.
QRect twipsRect(double left, double top, double width, double height, const QPaintDevice& device);

// Places a top-level window so that its outer rectangle, frame included, is
// `outer` (pixels, screen coordinates). The window system reports the frame
// only once the window has been shown; until then it counts as no frame, and
// calling this again after show() corrects the size.
void setOuterGeometry(QWidget& window, const QRect& outer);

// Sets the outer rectangle as setOuterGeometry does, and sets it again each
// time the window system reports a different frame for the window: the frame
// of a window just shown is known only some time later, and the window's
// outside must be the same at every opening. Moves and sizes made by the user
// do not change the frame and are left alone.
void keepOuterGeometry(QWidget& window, const QRect& outer);

}  // namespace pavechart
