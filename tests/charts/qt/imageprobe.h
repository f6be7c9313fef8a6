#pragma once

#include <QColor>
#include <QImage>

// Reading rendered test images: how dark a pixel is, and how much ink a row
// or column holds, so that antialiased edges count by their coverage.
namespace pavechart::testing {

// 0 for white, 1 for black.
inline double darkness(const QImage& image, int x, int y) {
    return (255 - qGray(image.pixel(x, y))) / 255.0;
}

// The ink across rows y0..y1 of column x, in pixels: a line's thickness.
inline double inkInColumn(const QImage& image, int x, int y0, int y1) {
    double sum = 0;
    for (int y = y0; y <= y1; ++y)
        sum += darkness(image, x, y);
    return sum;
}

inline QImage whitePage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace pavechart::testing
