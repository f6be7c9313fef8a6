#include "charts/qt/windowsurface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "charts/qt/qttextmetrics.h"
#include "imageprobe.h"

namespace pavechart {
namespace {

using testing::darkness;
using testing::inkInColumn;

class CountingHooks : public ChartWindowHooks {
public:
    void reset() override { ++resets; }
    void show() override { ++shows; }
    int resets = 0;
    int shows = 0;
};

// The window's drawing replayed at `pixelsPerTwip`, on a white image that
// says it has that resolution.
QImage replayed(WindowSurface& window, double pixelsPerTwip) {
    QImage image =
        testing::whitePage(static_cast<int>(kChartClientArea.width() * pixelsPerTwip + 0.5),
                           static_cast<int>(kChartClientArea.height() * pixelsPerTwip + 0.5));
    const int dotsPerMetre = static_cast<int>(pixelsPerTwip * 1440 / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    window.replay(painter, QRectF(image.rect()));
    painter.end();
    return image;
}

// The pixel row of a y in twips on an image replayed over its whole height.
int rowAt(const QImage& image, double twips) {
    return static_cast<int>(twips * image.height() / kChartClientArea.height());
}

constexpr double kDesigned = 1.0 / 15;  // the window at its designed size, 96 dpi
constexpr double kDouble = 2.0 / 15;

class WindowSurfaceTest : public ::testing::Test {
protected:
    QtTextMetrics metrics;
    CountingHooks hooks;
};

TEST_F(WindowSurfaceTest, ResetAndShowReachTheWindowAndSetpersistentNothing) {
    WindowSurface window(metrics, &hooks);
    window.reset();
    window.setpersistent();
    window.show();
    window.show();
    EXPECT_EQ(hooks.resets, 1);
    EXPECT_EQ(hooks.shows, 2);
}

TEST_F(WindowSurfaceTest, WithoutHooksTheWindowOperationsStillDraw) {
    WindowSurface window(metrics);
    window.setdrawwidth(2);
    window.line(0, 1500, 7380, 1500);
    window.reset();
    window.show();
    window.setbackground(kGrey);
    const QImage image = replayed(window, kDesigned);
    EXPECT_EQ(QColor(image.pixel(200, 100)), QColor(128, 128, 128));
}

TEST_F(WindowSurfaceTest, PictureCoversTheClientArea) {
    WindowSurface window(metrics);
    window.line(1000, 1000, 2000, 2000);
    EXPECT_EQ(QRectF(window.picture().boundingRect()), kChartClientArea);
}

TEST_F(WindowSurfaceTest, ReplayScalesTwipsToTheTarget) {
    WindowSurface window(metrics);
    window.line(0, 1500, 7380, 1500);
    window.line(3000, 0, 3000, 8604);
    // At twice the designed size 1500 twips is 200 px and a 1-pixel pen is 2.
    const QImage image = replayed(window, kDouble);
    EXPECT_NEAR(inkInColumn(image, 100, 190, 210), 2.0, 0.2);
    EXPECT_GT(darkness(image, 100, 199), 0.9);
    EXPECT_GT(darkness(image, 399, 500), 0.9);
    EXPECT_LT(darkness(image, 395, 500), 0.05);
}

TEST_F(WindowSurfaceTest, BackgroundFillsTheWholeClientArea) {
    WindowSurface window(metrics);
    window.setbackground(kGrey);
    const QImage image = replayed(window, kDesigned);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
          QPoint(image.width() - 1, image.height() - 1)}) {
        EXPECT_EQ(QColor(image.pixel(p)), QColor(128, 128, 128)) << p.x() << "," << p.y();
    }
}

TEST_F(WindowSurfaceTest, ResetClearsTheDrawing) {
    WindowSurface window(metrics, &hooks);
    window.setbackground(kGrey);
    window.line(0, 1500, 7380, 1500);
    window.reset();
    window.line(0, 3000, 7380, 3000);
    const QImage image = replayed(window, kDesigned);
    EXPECT_LT(inkInColumn(image, 100, rowAt(image, 1500) - 10, rowAt(image, 1500) + 10), 0.05);
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::white));
    EXPECT_NEAR(inkInColumn(image, 100, rowAt(image, 3000) - 10, rowAt(image, 3000) + 10), 1, 0.1);
}

// The window may repaint while a chart is still being drawn: what was drawn
// before a picture was taken and what is drawn after both stay.
TEST_F(WindowSurfaceTest, DrawingGoesOnAfterAPictureIsTaken) {
    WindowSurface window(metrics);
    window.setdrawwidth(2);
    window.line(0, 1500, 7380, 1500);
    (void)window.picture();
    window.line(0, 3000, 7380, 3000);
    (void)window.picture();
    window.moveto(0, 4500);
    window.lineto(3000, 4500);
    window.lineto(7380, 4500);
    const QImage image = replayed(window, kDesigned);
    for (const double y : {1500, 3000, 4500}) {
        for (const int x : {100, 400}) {
            SCOPED_TRACE(y);
            EXPECT_NEAR(inkInColumn(image, x, rowAt(image, y) - 10, rowAt(image, y) + 10), 2, 0.1);
        }
    }
}

// A curve traced one twip at a time, as the charts trace theirs: a quarter
// circle of radius 3000 twips from (1000, 1000).
QPolygonF tracedQuarterCircle() {
    QPolygonF points;
    for (int step = 0; step <= 3000; ++step) {
        const double dy = 3000 - step;
        points.append(QPointF(1000 + std::sqrt(3000.0 * 3000.0 - dy * dy), 1000 + step));
    }
    return points;
}

// The window keeps only the vertices a traced curve needs; what it paints
// must not show it, also with the window enlarged.
TEST_F(WindowSurfaceTest, TracedCurveLooksAsWithEveryStep) {
    const QPolygonF curve = tracedQuarterCircle();
    for (const int width : {1, 2}) {
        SCOPED_TRACE(width);
        WindowSurface window(metrics);
        window.setdrawwidth(width);
        window.moveto(curve.first().x(), curve.first().y());
        for (const QPointF& p : curve)
            window.lineto(p.x(), p.y());
        const QImage image = replayed(window, kDouble);

        // Every step stroked as it was traced, with the window's pen.
        QImage everyStep = testing::whitePage(image.width(), image.height());
        QPainter painter(&everyStep);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(image.width() / kChartClientArea.width(),
                      image.height() / kChartClientArea.height());
        painter.setPen(QPen(Qt::black, width * kTwipsPerWindowPixel, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPolyline(curve);
        painter.end();

        double inkHere = 0;
        double inkThere = 0;
        double worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                inkHere += darkness(image, x, y);
                inkThere += darkness(everyStep, x, y);
                worst =
                    std::max(worst, std::abs(darkness(image, x, y) - darkness(everyStep, x, y)));
            }
        }
        EXPECT_NEAR(inkHere / inkThere, 1, 0.002);
        EXPECT_LT(worst, 0.1);
    }
}

// The longest run of inked pixels along row y from x0 to x1.
int longestRun(const QImage& image, int y, int x0, int x1) {
    int best = 0;
    int run = 0;
    for (int x = x0; x <= x1; ++x) {
        run = darkness(image, x, y) > 0.5 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

struct PenCase {
    const char* name;
    int width;
    PenStyle style;
    double thickness;  // pixels at the designed size
    int longestDash;   // pixels; 0 for an unbroken line
};

void PrintTo(const PenCase& row, std::ostream* os) {
    *os << row.name;
}

class WindowSurfacePen : public ::testing::TestWithParam<PenCase> {};

// Pens are n pixels of the window at its designed size; dashes and dots only
// at width 1.
TEST_P(WindowSurfacePen, HasItsWidthAndPattern) {
    const PenCase& c = GetParam();
    const QtTextMetrics metrics;
    WindowSurface window(metrics);
    window.setdrawwidth(c.width);
    window.setdrawstyle(c.style);
    // Centred on a pixel row (100) for odd widths, between two rows for even.
    const double y = c.width % 2 == 1 ? 1507.5 : 1500;
    window.line(0, y, 7380, y);
    const QImage image = replayed(window, kDesigned);
    double ink = 0;
    for (int x = 100; x < 400; ++x)
        ink += inkInColumn(image, x, 90, 110);
    const int run = longestRun(image, c.width % 2 == 1 ? 100 : 99, 100, 399);
    if (c.longestDash == 0) {
        EXPECT_NEAR(ink / 300, c.thickness, 0.1);
        EXPECT_EQ(run, 300);
    } else {
        EXPECT_LT(ink / 300, c.thickness * 0.8) << "no gaps";
        EXPECT_GT(ink / 300, c.thickness * 0.2);
        EXPECT_NEAR(run, c.longestDash, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, WindowSurfacePen,
                         ::testing::Values(PenCase{"Solid1", 1, PenStyle::Solid, 1, 0},
                                           PenCase{"Solid2", 2, PenStyle::Solid, 2, 0},
                                           PenCase{"Dash1", 1, PenStyle::Dash, 1, 6},
                                           PenCase{"Dot1", 1, PenStyle::Dot, 1, 1},
                                           PenCase{"DashAtWidth2IsSolid", 2, PenStyle::Dash, 2, 0},
                                           PenCase{"DotAtWidth2IsSolid", 2, PenStyle::Dot, 2, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pavechart
