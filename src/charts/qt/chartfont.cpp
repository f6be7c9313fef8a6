/*
 * Builds the charts' fonts from one shared base. The base checks that the named family is
 * installed and is the one actually matched, and sets it to regular, unhinted, unkerned outlines.
 * Only after that does each function give it a size, in points or at the reference pixel size.
 */
#include "charts/qt/chartfont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace pavechart {

ChartFontMissing::ChartFontMissing()
    : std::runtime_error(std::string("the charts' font family \"") + kChartFontFamily +
                         "\" is not installed (Debian package fonts-liberation)") {}

namespace {

QFont baseFont() {
    const QString family = QString::fromLatin1(kChartFontFamily);
    // Checks only that the database lists the family; the QFontInfo check below catches a match
    // that still resolves to another family.
    if (!QFontDatabase::hasFamily(family)) throw ChartFontMissing();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // A substitute would only show up in the measurements, far from the cause.
    if (QFontInfo(font).family() != family) throw ChartFontMissing();
    return font;
}

}  // namespace

QFont chartFont(double points) {
    QFont font = baseFont();
    // A point size leaves the pixel size to each device's resolution, unlike chartReferenceFont's
    // fixed pixel size.
    font.setPointSizeF(points);
    return font;
}

QFont chartReferenceFont() {
    QFont font = baseFont();
    font.setPixelSize(kChartFontReferencePixels);
    return font;
}

}  // namespace pavechart
