/*
 * Checks that PaperSurface puts lines, filled boxes and text where expected, in both its default
 * twips and in millimetres. Each case draws through testing::paperImage onto a fresh white A4 page
 * at 10 pixels per millimetre. With 5 mm margins every surface coordinate is offset by the
 * printable origin. Pixels are probed with darkness, and text positions are checked against glyph
 * metrics read from the font file.
 */
#include "charts/qt/paintersurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPoint>
#include <QRawFont>
#include <optional>
#include <ostream>
#include <string>

#include "charts/qt/papersurface.h"
#include "charts/qt/qttextmetrics.h"
#include "imageprobe.h"
#include "paperimage.h"

namespace pavechart {
namespace {

using testing::darkness;

// A page drawn at 10 pixels to the millimetre: A4 with 5 mm margins, so the
// printable area's top-left is pixel (50, 50).
constexpr double kPixelsPerMm = 10;
// The 5 mm margin at 10 px/mm.
constexpr int kOrigin = 50;

QPageLayout a4WithMargins() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
}

// Runs `draw` on a PaperSurface and returns the page as a white image.
template <typename Draw>
QImage drawPage(Draw draw) {
    return testing::paperImage(a4WithMargins(), kPixelsPerMm, draw);
}

// One line row: a pixel the line must cover, one beside it and one past its end, all in page
// pixels.
struct LineCase {
    const char* name;
    bool millimetres;
    QLineF line;  // in the surface's units
    QPoint on;    // pixels that the line covers
    QPoint off;   // and pixels it must leave white
    // Must stay white, showing that the line stops at its end point.
    QPoint pastEnd;
};

void PrintTo(const LineCase& row, std::ostream* os) {
    *os << row.name;
}

class PainterSurfaceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PainterSurfaceLine, LandsWhereExpected) {
    const LineCase& c = GetParam();
    const QImage image = drawPage([&](PaperSurface& paper) {
        // Without setmillimetres the coordinates are taken as twips, as in the TwipsVertical row.
        if (c.millimetres) paper.setmillimetres();
        paper.line(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2());
    });
    // Above 0.9 means solidly inked, and below 0.05 practically white.
    EXPECT_GT(darkness(image, c.on.x(), c.on.y()), 0.9);
    EXPECT_LT(darkness(image, c.off.x(), c.off.y()), 0.05);
    EXPECT_LT(darkness(image, c.pastEnd.x(), c.pastEnd.y()), 0.05);
}

// In TwipsVertical the line is at x = 50 + 254 px; column 253 is on it, 259 is off it, and row 270
// lies past its 254 px end. MillimetresBackwards runs right to left from 60 mm to 10 mm, and x =
// 80 px lies before its 100 px start.
INSTANTIATE_TEST_SUITE_P(
    Units, PainterSurfaceLine,
    ::testing::Values(
        // (10, 20) to (60, 20) mm: y = 50 + 200 px, x from 150 to 650 px.
        LineCase{"MillimetresHorizontal", true, QLineF(10, 20, 60, 20),
                 QPoint(kOrigin + 350, kOrigin + 199), QPoint(kOrigin + 350, kOrigin + 205),
                 QPoint(kOrigin + 620, kOrigin + 199)},
        // 1440 twips is one inch, 254 px.
        LineCase{"TwipsVertical", false, QLineF(1440, 0, 1440, 1440),
                 QPoint(kOrigin + 253, kOrigin + 100), QPoint(kOrigin + 259, kOrigin + 100),
                 QPoint(kOrigin + 253, kOrigin + 270)},
        LineCase{"MillimetresBackwards", true, QLineF(60, 30, 10, 30),
                 QPoint(kOrigin + 120, kOrigin + 299), QPoint(kOrigin + 120, kOrigin + 294),
                 QPoint(kOrigin + 80, kOrigin + 299)}),
    [](const auto& row) { return std::string(row.param.name); });

struct ColourCase {
    const char* name;
    Colour colour;
    QColor expected;
};

void PrintTo(const ColourCase& row, std::ostream* os) {
    *os << row.name;
}

class PainterSurfaceColour : public ::testing::TestWithParam<ColourCase> {};

// Colours are red + 256 green + 65536 blue; lines and filled boxes both.
TEST_P(PainterSurfaceColour, ReachesThePixels) {
    const ColourCase& c = GetParam();
    const QImage image = drawPage([&](PaperSurface& paper) {
        paper.setmillimetres();
        // The box spans 100 to 200 px from the origin; the probe at 150 px is its centre.
        paper.fillbox(10, 10, 10, 10, c.colour);
        paper.setdrawwidth(2);
        paper.line(30, 15.05, 50, 15.05, c.colour);
    });
    // The box and the line must both give the exact colour, with no antialiasing blend at their
    // centres.
    EXPECT_EQ(QColor(image.pixel(kOrigin + 150, kOrigin + 150)), c.expected);
    EXPECT_EQ(QColor(image.pixel(kOrigin + 400, kOrigin + 150)), c.expected);
}

// 255 * 256 is green alone and 255 * 65536 blue alone under the same encoding.
INSTANTIATE_TEST_SUITE_P(Colours, PainterSurfaceColour,
                         ::testing::Values(ColourCase{"Black", kBlack, QColor(0, 0, 0)},
                                           ColourCase{"Grey", kGrey, QColor(128, 128, 128)},
                                           ColourCase{"Red", 255, QColor(255, 0, 0)},
                                           ColourCase{"Green", 255 * 256, QColor(0, 255, 0)},
                                           ColourCase{"Blue", 255 * 65536, QColor(0, 0, 255)}),
                         [](const auto& row) { return std::string(row.param.name); });

// The ink of a text starts where the font puts it below a top-left corner at
// the position: baseline = y + ascent, at the drawing font's size.
struct TextCase {
    const char* name;
    bool millimetres;
    double x;  // in the surface's units
    double y;
    double points;
};

void PrintTo(const TextCase& row, std::ostream* os) {
    *os << row.name;
}

class PainterSurfaceText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PainterSurfaceText, InkSitsBelowTheTopLeftCorner) {
    const TextCase& c = GetParam();
    const QImage image = drawPage([&](PaperSurface& paper) {
        if (c.millimetres) paper.setmillimetres();
        paper.setfontsize(c.points);
        paper.moveto(c.x, c.y);
        paper.printtext("H", false);
    });
    // Where the glyph's ink lies from its origin, read from the font file.
    QRawFont raw(QStringLiteral(PAVECHART_LIBERATION_SANS_FILE), 2048);
    ASSERT_TRUE(raw.isValid());
    const QRectF ink = raw.boundingRect(raw.glyphIndexesForString(QStringLiteral("H")).at(0));
    // Points to page pixels: 12 pt is 12 / 72 * 25.4 = 4.23 mm, which is 42.3 px.
    const double emPixels = c.points / 72 * 25.4 * kPixelsPerMm;
    const double perUnit = emPixels / 2048;
    // Twip positions are turned into millimetres first, so both units share the formula below.
    const double mm = c.millimetres ? 1 : 1 / kTwipsPerMillimetre;
    const double left = kOrigin + c.x * mm * kPixelsPerMm + ink.left() * perUnit;
    // ink.top() is negative above the baseline, so adding it to the ascent gives the ink's top
    // below the corner.
    const double top = kOrigin + c.y * mm * kPixelsPerMm + (raw.ascent() + ink.top()) * perUnit;
    const double bottom = top + ink.height() * perUnit;

    // Finds the first and last rows and the leftmost column holding a pixel darker than half.
    int firstRow = -1;
    int lastRow = -1;
    int firstColumn = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (darkness(image, x, y) > 0.5) {
                if (firstRow < 0) firstRow = y;
                lastRow = y;
                firstColumn = std::min(firstColumn, x);
            }
        }
    }
    ASSERT_GE(firstRow, 0) << "nothing drawn";
    EXPECT_NEAR(firstRow, top, 1.0);
    // lastRow + 1 because bottom is the lower edge of the ink, not its last pixel row.
    EXPECT_NEAR(lastRow + 1, bottom, 1.0);
    EXPECT_NEAR(firstColumn, left, 1.0);
}

// The 6 pt row uses fractional positions, so any rounding to whole units would move the ink past
// the 1 px tolerance.
INSTANTIATE_TEST_SUITE_P(Units, PainterSurfaceText,
                         ::testing::Values(TextCase{"MillimetresAt12", true, 27, 22, 12},
                                           TextCase{"TwipsAt8", false, 1440, 2000, 8},
                                           TextCase{"MillimetresAt6", true, 100.3, 40.7, 6}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pavechart
