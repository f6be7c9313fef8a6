/*
 * Tests ChartWindow's frame and layout, how it scales its chart picture into the space between
 * menu bar and status line, and the reading overlay. The overlay is drawn over the chart on screen
 * and handed to outputs only when marked for them. Chart pictures are drawn in twips (1440 per
 * inch) over the designed 7380 × 8604 area. A reading carries screen points in twips and paper
 * points in millimetres. Expected pixels come from px() and the window's logical DPI, scaled by
 * the grabbed image's device pixel ratio.
 */
#include "app/chartwindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>

#include "apptestmain.h"
#include "charts/qt/qttextmetrics.h"
#include "charts/recordingsurface.h"
#include "readingcolour.h"

using pavechart::ChartReadingOverlay;
using pavechart::ChartWindow;
using pavechart::Device;
using pavechart::DevicePoint;
using pavechart::isReadingBlue;
using pavechart::readingPixels;

namespace {

int px(double twips, int dpi) {
    // Rounds the twip length to whole pixels; for example 7380 twips at 96 dpi gives 492.
    return qRound(twips * dpi / 1440.0);
}

// A chart picture in twips: the designed area white, the plot square Shape1
// (840, 2760, 5175 x 5175) filled black.
QPicture plotSquarePicture() {
    // The square's far edges are 840 + 5175 = 6015 and 2760 + 5175 = 7935 twips, the edges the
    // scaling test probes.
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRectF(0, 0, 7380, 8604), Qt::white);
    painter.fillRect(QRectF(840, 2760, 5175, 5175), Qt::black);
    painter.end();
    // Fixes the bounding rect to the whole designed area.
    picture.setBoundingRect(QRect(0, 0, 7380, 8604));
    return picture;
}

// A white chart picture, to show a reading on.
QPicture whitePicture() {
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRectF(0, 0, 7380, 8604), Qt::white);
    painter.end();
    picture.setBoundingRect(QRect(0, 0, 7380, 8604));
    return picture;
}

// A reading down from x 3000 twips on the plot's top edge to y 5000, across
// to x 5000 and down to the bottom edge; on the page the same in mm.
ChartReadingOverlay aReading(bool inOutputs) {
    ChartReadingOverlay reading;
    // Leg lengths are 5000 − 2760 = 2240, 5000 − 3000 = 2000 and 7935 − 5000 = 2935 twips, summed
    // in the reading test's bound.
    reading.screen.lines = {{{3000, 2760}, {3000, 5000}, {5000, 5000}, {5000, 7935}}};
    reading.paper.lines = {{{90, 90}, {90, 150}, {150, 150}, {150, 240}}};
    reading.inOutputs = inOutputs;
    return reading;
}

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void design();
    void scalesTheChartToItsSize_data();
    void scalesTheChartToItsSize();
    void readingIsDrawnOverTheChart_data();
    void readingIsDrawnOverTheChart();
    void outputsDrawTheReadingOnlyWhenIncluded();
};

void ChartWindowTest::design() {
    ChartWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("frmflexchart"));
    QVERIFY(window.isWindow());
    QVERIFY(window.parentWidget() == nullptr);
    QVERIFY(window.windowTitle().contains(QStringLiteral("PaveChart")));
    // No minimise or maximise button, only close.
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Sized after being shown, so the frame and its bars have real heights to check against.
    window.applyDesignedSize();
    // The designed window, with the menu bar on top and the status line below.
    QVERIFY(window.menuBar()->height() > 0);
    QVERIFY(window.statusLine()->height() > 0);
    // The frame is the designed area in pixels plus the menu bar and status line heights.
    QCOMPARE(window.frameGeometry().size(),
             QSize(px(7380, window.logicalDpiX()), px(8604, window.logicalDpiY()) +
                                                       window.menuBar()->height() +
                                                       window.statusLine()->height()));
    // The user may drag it larger or smaller.
    QVERIFY(window.minimumSize().width() < window.width());
    QVERIFY(window.maximumSize().width() > window.width());
}

void ChartWindowTest::scalesTheChartToItsSize_data() {
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("heightFactor");
    QTest::newRow("designed size") << 1.0 << 1.0;
    QTest::newRow("twice the size") << 2.0 << 2.0;
    QTest::newRow("wider") << 2.0 << 1.0;
    QTest::newRow("taller") << 1.0 << 1.6;
    QTest::newRow("smaller") << 0.6 << 0.6;
}

void ChartWindowTest::scalesTheChartToItsSize() {
    QFETCH(double, widthFactor);
    QFETCH(double, heightFactor);

    ChartWindow window;
    window.setPicture(plotSquarePicture());
    // Designed area in logical pixels at the window's DPI, the base the factors scale.
    const QSize designed(px(7380, window.logicalDpiX()), px(8604, window.logicalDpiY()));
    const QSize size(qRound(designed.width() * widthFactor),
                     qRound(designed.height() * heightFactor));
    const int menu = window.menuBar()->height();
    const int status = window.statusLine()->height();
    // Heights of the bars are added so the chart area itself gets exactly `size`.
    window.resize(size + QSize(0, menu + status));
    const QImage image = window.grab().toImage();
    QCOMPARE(image.size() / image.devicePixelRatio(), size + QSize(0, menu + status));

    // The designed area fits the window between its menu bar and status line
    // whole, in its own proportions, centred.
    const double scale = std::min(size.width() / 7380.0, size.height() / 8604.0);
    const double left = (size.width() - 7380 * scale) / 2;
    const double top = menu + (size.height() - 8604 * scale) / 2;
    const auto colourAt = [&](double xTwips, double yTwips) {
        // Logical positions are multiplied by the device pixel ratio to index the grabbed image's
        // device pixels.
        const QPoint point(qFloor((left + xTwips * scale) * image.devicePixelRatio()),
                           qFloor((top + yTwips * scale) * image.devicePixelRatio()));
        return qGray(image.pixel(point));
    };
    // Just inside and just outside each edge of the plot square (200 twips
    // is several pixels at every size here).
    QVERIFY(colourAt(840 + 200, 5000) < 64);
    QVERIFY(colourAt(840 - 200, 5000) > 192);
    QVERIFY(colourAt(6015 - 200, 5000) < 64);
    QVERIFY(colourAt(6015 + 200, 5000) > 192);
    QVERIFY(colourAt(3400, 2760 + 200) < 64);
    QVERIFY(colourAt(3400, 2760 - 200) > 192);
    QVERIFY(colourAt(3400, 7935 - 200) < 64);
    QVERIFY(colourAt(3400, 7935 + 200) > 192);

    // It repaints the same from its picture.
    QCOMPARE(window.grab().toImage(), image);
}

void ChartWindowTest::readingIsDrawnOverTheChart_data() {
    QTest::addColumn<double>("sizeFactor");
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("twice the size") << 2.0;
}

void ChartWindowTest::readingIsDrawnOverTheChart() {
    QFETCH(double, sizeFactor);
    ChartWindow window;
    window.setPicture(whitePicture());
    window.resize(window.size() * sizeFactor);
    // Raw bytes of the chart picture are kept to show later that the reading never draws into it.
    const QByteArray chart(window.picture().data(), window.picture().size());
    QCOMPARE(readingPixels(window.grab().toImage()), 0);

    window.setReading(aReading(false));
    const QImage image = window.grab().toImage();
    const QRectF target = window.chartRect();
    // Device pixels per twip horizontally, used to bound the reading's pixel count.
    const double scale = target.width() / 7380 * image.devicePixelRatio();
    const auto pixelAt = [&](double xTwips, double yTwips, double dx = 0) {
        return image.pixel(
            qFloor((target.left() + xTwips * target.width() / 7380) * image.devicePixelRatio() +
                   dx),
            qFloor((target.top() + yTwips * target.height() / 8604) * image.devicePixelRatio()));
    };
    // On each leg, and nowhere off it: a pen of two pixels at any size.
    QVERIFY(isReadingBlue(pixelAt(3000, 4000)));
    QVERIFY(isReadingBlue(pixelAt(4000, 5000)));
    QVERIFY(isReadingBlue(pixelAt(5000, 7000)));
    QVERIFY(!isReadingBlue(pixelAt(4000, 4000)));
    // Four pixels sideways, times the ratio, lies beyond a two-pixel pen.
    QVERIFY(!isReadingBlue(pixelAt(3000, 4000, 4 * image.devicePixelRatio())));
    // Total leg length is 7175 twips; at 96 dpi the scale is 492 / 7380 ≈ 0.0667, giving about 478
    // pixels and a bound of about 1435.
    const int legPixels = qRound((2240 + 2000 + 2935) * scale);
    QVERIFY2(readingPixels(image) < 3 * legPixels,
             qPrintable(QString::number(readingPixels(image))));
    // The chart's own picture is as it was.
    QCOMPARE(QByteArray(window.picture().data(), window.picture().size()), chart);

    // Clearing the reading leaves no reading pixels in the next grab.
    window.setReading(std::nullopt);
    QCOMPARE(readingPixels(window.grab().toImage()), 0);
}

void ChartWindowTest::outputsDrawTheReadingOnlyWhenIncluded() {
    ChartWindow window;
    // No reading gives an empty overlay.
    QVERIFY(!window.outputOverlay(Device::Screen));
    window.setReading(aReading(false));
    // A reading not marked for outputs gives no overlay for either device.
    QVERIFY(!window.outputOverlay(Device::Screen));
    QVERIFY(!window.outputOverlay(Device::Paper));

    window.setReading(aReading(true));
    const pavechart::QtTextMetrics metrics;
    for (const Device device : {Device::Screen, Device::Paper}) {
        pavechart::RecordingSurface surface(metrics);
        const auto overlay = window.outputOverlay(device);
        QVERIFY(overlay);
        overlay(surface);
        const auto lines = surface.opsOf(pavechart::SurfaceOpKind::LineTo);
        // Four points give three LineTo ops; each must land on points 1 to 3 of the device's own
        // path, in the reading colour.
        QCOMPARE(lines.size(), std::size_t{3});
        const std::vector<DevicePoint>& path = device == Device::Screen
                                                   ? window.reading()->screen.lines[0]
                                                   : window.reading()->paper.lines[0];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].x, path[i + 1].x);
            QCOMPARE(lines[i].y, path[i + 1].y);
            QCOMPARE(lines[i].colour, pavechart::kReadingColour);
        }
    }
}

PAVECHART_APP_TEST_MAIN(ChartWindowTest)
#include "chartwindow_test.moc"
