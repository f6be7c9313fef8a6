/*
 * Measures chart text with one QFontMetricsF of the reference font, multiplying its pixel values
 * by scale(points): points to twips, divided by the reference font's pixel size. height ignores
 * the text.
 */
#include "charts/qt/qttextmetrics.h"

#include <QString>

#include "charts/qt/chartfont.h"

namespace pavechart {

QtTextMetrics::QtTextMetrics() : reference_(chartReferenceFont()) {}

double QtTextMetrics::scale(double points) {
    return points * kTwipsPerPoint / kChartFontReferencePixels;
}

double QtTextMetrics::width(std::string_view text, double points) const {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return reference_.horizontalAdvance(s) * scale(points);
}

double QtTextMetrics::height(std::string_view /*text*/, double points) const {
    return reference_.height() * scale(points);
}

double QtTextMetrics::ascent(double points) const {
    return reference_.ascent() * scale(points);
}

}  // namespace pavechart
