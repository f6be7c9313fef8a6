#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace pavechart {

// Whether a pixel shows the blue an entered pavement's reading is drawn in,
// at least half covered by its line.
inline bool isReadingBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 160;
}

// How many pixels of an image show the reading's blue.
inline int readingPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += isReadingBlue(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// The smallest rectangle holding every pixel of the reading's blue; empty
// when there is none.
inline QRect readingBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isReadingBlue(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace pavechart
