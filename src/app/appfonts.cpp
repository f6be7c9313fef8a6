#include "app/appfonts.h"

#include "charts/qt/chartfont.h"
#include "charts/textmetrics.h"

namespace pavechart {

namespace {

// The charts' font tuned for the screen: hinted like any user interface text
// (the charts measure with their own unhinted copy; the family and sizes
// are the same).
QFont screenFont(double points) {
    QFont font = chartFont(points);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

}  // namespace

QFont inputWindowFont() {
    return screenFont(kInputFontPoints);
}

QFont boldLabelFont() {
    QFont font = screenFont(7.8);
    font.setBold(true);
    return font;
}

QFont aboutTitleFont() {
    return screenFont(9.6);
}

}  // namespace pavechart
