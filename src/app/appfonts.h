#pragma once

#include <QFont>

namespace pavechart {

// The fonts of the application's windows: all of the one family the charts
// measure their texts with, so a text measured for a chart has the size it
// has in the input window. Each throws ChartFontMissing when the family is
// not installed.

// The input window's own font: its boxes, buttons and plain labels, at the
// size the charts measure with (kInputFontPoints).
QFont inputWindowFont();

// The bold captions of the input window's labels, 7.8 pt.
QFont boldLabelFont();

// The About window's title line, 9.6 pt.
QFont aboutTitleFont();

}  // namespace pavechart
