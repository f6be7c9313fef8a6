#include "app/chartwindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>

#include "apptestmain.h"

using pavechart::ChartWindow;

namespace {

int px(double twips, int dpi) {
    return qRound(twips * dpi / 1440.0);
}

// A chart picture in twips: the designed area white, the plot square Shape1
// (840, 2760, 5175 x 5175) filled black.
QPicture plotSquarePicture() {
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRectF(0, 0, 7380, 8604), Qt::white);
    painter.fillRect(QRectF(840, 2760, 5175, 5175), Qt::black);
    painter.end();
    picture.setBoundingRect(QRect(0, 0, 7380, 8604));
    return picture;
}

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void design();
    void scalesTheChartToItsSize_data();
    void scalesTheChartToItsSize();
};

void ChartWindowTest::design() {
    ChartWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("frmflexchart"));
    QVERIFY(window.isWindow());
    QVERIFY(window.parentWidget() == nullptr);
    QVERIFY(window.windowTitle().contains(QStringLiteral("PaveChart")));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.applyDesignedSize();
    // The designed window, with the menu bar on top and the status line below.
    QVERIFY(window.menuBar()->height() > 0);
    QVERIFY(window.statusLine()->height() > 0);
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
    const QSize designed(px(7380, window.logicalDpiX()), px(8604, window.logicalDpiY()));
    const QSize size(qRound(designed.width() * widthFactor),
                     qRound(designed.height() * heightFactor));
    const int menu = window.menuBar()->height();
    const int status = window.statusLine()->height();
    window.resize(size + QSize(0, menu + status));
    const QImage image = window.grab().toImage();
    QCOMPARE(image.size() / image.devicePixelRatio(), size + QSize(0, menu + status));

    // The designed area fits the window between its menu bar and status line
    // whole, in its own proportions, centred.
    const double scale = std::min(size.width() / 7380.0, size.height() / 8604.0);
    const double left = (size.width() - 7380 * scale) / 2;
    const double top = menu + (size.height() - 8604 * scale) / 2;
    const auto colourAt = [&](double xTwips, double yTwips) {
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

PAVECHART_APP_TEST_MAIN(ChartWindowTest)
#include "chartwindow_test.moc"
