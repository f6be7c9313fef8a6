#include "charts/qt/chartexport.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>
#include <string>

#include "charts/flexible/flexchart.h"
#include "charts/qt/papersurface.h"
#include "charts/qt/windowsurface.h"
#include "charts/rigid/rigidchart.h"

namespace pavechart {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kTwipsPerInch = 1440;
constexpr double kPageMarginMillimetres = 5;

// SVG of the paper layout: 10 SVG pixels to the millimetre for the size
// attributes, millimetres inside (the view box).
constexpr int kSvgPaperDpi = 254;
constexpr double kSvgPixelsPerMillimetre = kSvgPaperDpi / kMillimetresPerInch;

void checkDpi(int dpi) {
    if (dpi < kMinExportDpi || dpi > kMaxExportDpi) {
        throw std::invalid_argument("resolution " + std::to_string(dpi) + " dpi is outside " +
                                    std::to_string(kMinExportDpi) + " to " +
                                    std::to_string(kMaxExportDpi));
    }
}

int pixels(double length) {
    return static_cast<int>(std::lround(length));
}

QImage whiteImage(double width, double height, int dpi) {
    QImage image(pixels(width), pixels(height), QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("no memory for the image");
    image.fill(Qt::white);
    const int dotsPerMetre = pixels(dpi / kMillimetresPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("the PNG could not be written");
    return bytes;
}

QByteArray pdfOfPaper(const ExportRequest& request, const InputTexts& texts,
                      const TextMetrics& metrics) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("PaveChart"));
        writer.setPageLayout(exportPageLayout(request.page));
        PaperSurface paper(writer, metrics);
        AircraftData aircraft;
        drawChart(request.chart, Device::Paper, paper, aircraft, texts);
        // The sequence ends the document; a sequence that did not is not a
        // complete page.
        if (!paper.ended()) throw std::runtime_error("the chart did not end its page");
    }
    return bytes;
}

QByteArray svgOrPngOfPaper(const ExportRequest& request, const InputTexts& texts,
                           const TextMetrics& metrics) {
    const QPageLayout layout = exportPageLayout(request.page);
    const QSizeF page = layout.fullRect(QPageLayout::Millimeter).size();
    AircraftData aircraft;
    if (request.format == ExportFormat::Svg) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(kSvgPaperDpi);
        svg.setSize(QSize(pixels(page.width() * kSvgPixelsPerMillimetre),
                          pixels(page.height() * kSvgPixelsPerMillimetre)));
        svg.setViewBox(QRectF(QPointF(0, 0), page));
        QPainter painter(&svg);
        painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
        {
            PaperSurface paper(painter, layout, 1, metrics);
            drawChart(request.chart, Device::Paper, paper, aircraft, texts);
        }
        painter.end();
        return bytes;
    }
    const double perMillimetre = request.dpi / kMillimetresPerInch;
    QImage image =
        whiteImage(page.width() * perMillimetre, page.height() * perMillimetre, request.dpi);
    QPainter painter(&image);
    {
        PaperSurface paper(painter, layout, perMillimetre, metrics);
        drawChart(request.chart, Device::Paper, paper, aircraft, texts);
    }
    painter.end();
    return pngBytes(image);
}

QByteArray svgOrPngOfScreen(const ExportRequest& request, const InputTexts& texts,
                            const TextMetrics& metrics) {
    WindowSurface window(metrics);
    AircraftData aircraft;
    drawChart(request.chart, Device::Screen, window, aircraft, texts);
    if (request.format == ExportFormat::Svg) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(static_cast<int>(kTwipsPerInch));
        svg.setSize(kChartClientArea.size().toSize());
        svg.setViewBox(kChartClientArea);
        QPainter painter(&svg);
        window.replay(painter, kChartClientArea);
        painter.end();
        return bytes;
    }
    const double scale = request.dpi / kTwipsPerInch;
    QImage image = whiteImage(kChartClientArea.width() * scale, kChartClientArea.height() * scale,
                              request.dpi);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The whole window on the whole image: the rounding of its size is spread
    // over it rather than left as a strip at an edge.
    window.replay(painter, QRectF(image.rect()));
    painter.end();
    return pngBytes(image);
}

}  // namespace

void drawChart(ChartKind chart, Device device, DrawingSurface& surface, AircraftData& aircraft,
               const InputTexts& texts) {
    if (chart == ChartKind::Flexible) {
        if (device == Device::Screen) {
            flexchartscreen(surface, aircraft, texts);
        } else {
            flexchartpaper(surface, aircraft, texts);
        }
    } else {
        if (device == Device::Screen) {
            rigidchartscreen(surface, aircraft, texts);
        } else {
            rigidchartpaper(surface, aircraft, texts);
        }
    }
}

QPageLayout exportPageLayout(PageSize page) {
    const QPageSize size(page == PageSize::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                            kPageMarginMillimetres);
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

QByteArray exportChart(const ExportRequest& request, const InputTexts& texts,
                       const TextMetrics& metrics) {
    if (request.format == ExportFormat::Png) checkDpi(request.dpi);
    if (request.format == ExportFormat::Pdf) return pdfOfPaper(request, texts, metrics);
    if (request.device == Device::Paper) return svgOrPngOfPaper(request, texts, metrics);
    return svgOrPngOfScreen(request, texts, metrics);
}

}  // namespace pavechart
