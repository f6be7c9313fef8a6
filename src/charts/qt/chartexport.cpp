#include "charts/qt/chartexport.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>
#include <string>

#include "charts/qt/papersurface.h"
#include "charts/qt/picturereplay.h"
#include "charts/qt/windowsurface.h"
#include "charts/qt/xmlcharacters.h"

namespace pavechart {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kTwipsPerInch = 1440;
constexpr double kPageMarginMillimetres = 5;

// SVG pixels per inch for the size attributes: fine enough that a Letter page
// (215.9 mm) keeps its exact size.
constexpr int kSvgDpi = 2540;

// A finished drawing of either device: a picture in the device's units over
// `area`, with `unitsPerInch` of those units to the inch.
struct Drawing {
    QPicture picture;
    QRectF area;
    double unitsPerInch = 1;
};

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

// What the window shows: the screen sequence's picture in twips.
Drawing screenDrawing(const ChartSequence& sequence, const SurfaceDrawing& overlay,
                      const TextMetrics& metrics) {
    WindowSurface window(metrics);
    sequence(window);
    if (overlay) overlay(window);
    return Drawing{window.picture(), kChartClientArea, kTwipsPerInch};
}

// The one way a page is made, for a printer as for a file: the paper
// sequence on a page of `layout`, kept only once the sequence has ended it.
Drawing paperDrawing(const QPageLayout& layout, const ChartSequence& sequence,
                     const SurfaceDrawing& overlay, const TextMetrics& metrics) {
    PaperSurface paper(layout, metrics, overlay);
    sequence(paper);
    return Drawing{paper.page(), paper.sheet(), kMillimetresPerInch};
}

// A page as a file shows it: the whole sheet, white where the chart leaves it
// blank. (A printer's paper is white already.)
Drawing onWhiteSheet(const Drawing& page) {
    Drawing sheet{QPicture(), page.area, page.unitsPerInch};
    QPainter painter(&sheet.picture);
    painter.fillRect(sheet.area, Qt::white);
    playPicture(painter, page.picture);
    painter.end();
    sheet.picture.setBoundingRect(sheet.area.toAlignedRect());
    return sheet;
}

// The SVG generator scales a pen's dash pattern by the pen's width taken as
// a whole number, and as 1 for a width below one unit: on the page in mm
// (pens of 0.2 mm) the dashes came out five times too long. Each dash array is
// put back in proportion to the stroke width written beside it.
QByteArray withDashesScaledToPenWidth(const QByteArray& svg) {
    static const QRegularExpression kDashedStroke(QString::fromLatin1(
        R"re(stroke-dasharray="([0-9.,]+)"([^>]*?)stroke-width="([0-9.]+)")re"));
    QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& m : kDashedStroke.globalMatch(text)) {
        const double width = m.captured(3).toDouble();
        if (width >= 1.0) continue;  // whole widths the generator scales itself
        QStringList dashes;
        for (const QString& dash : m.captured(1).split(QLatin1Char(',')))
            dashes << QString::number(dash.toDouble() * width, 'g', 6);
        result += text.mid(last, m.capturedStart(0) - last);
        result += QStringLiteral("stroke-dasharray=\"%1\"%2stroke-width=\"%3\"")
                      .arg(dashes.join(QLatin1Char(',')), m.captured(2), m.captured(3));
        last = m.capturedEnd(0);
    }
    result += text.mid(last);
    return result.toUtf8();
}

QByteArray svgOf(const Drawing& drawing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(kSvgDpi);
    const double svgPixelsPerUnit = kSvgDpi / drawing.unitsPerInch;
    svg.setSize(QSize(pixels(drawing.area.width() * svgPixelsPerUnit),
                      pixels(drawing.area.height() * svgPixelsPerUnit)));
    svg.setViewBox(drawing.area);
    QPainter painter(&svg);
    // The view box cuts what runs past the area, as the window's edge does.
    playPicture(painter, drawing.picture);
    painter.end();
    // The generator writes a text's characters as they are, those XML
    // refuses included.
    return withDashesScaledToPenWidth(withOnlyXmlCharacters(QString::fromUtf8(bytes)).toUtf8());
}

QByteArray pngOf(const Drawing& drawing, int dpi) {
    const double pixelsPerUnit = dpi / drawing.unitsPerInch;
    QImage image(pixels(drawing.area.width() * pixelsPerUnit),
                 pixels(drawing.area.height() * pixelsPerUnit), QImage::Format_RGB32);
    if (image.isNull()) throw std::runtime_error("no memory for the image");
    image.fill(Qt::white);
    const int dotsPerMetre = pixels(dpi / kMillimetresPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The whole area on the whole image: the rounding of the image's size is
    // spread over it rather than left as a strip at an edge.
    painter.scale(image.width() / drawing.area.width(), image.height() / drawing.area.height());
    painter.translate(-drawing.area.topLeft());
    painter.setClipRect(drawing.area);
    playPicture(painter, drawing.picture);
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("the PNG could not be written");
    return bytes;
}

// Hands a finished page to a printer or a PDF writer, whose origin is the
// corner of its printable area.
void printPage(QPagedPaintDevice& device, const Drawing& page) {
    QPainter out;
    if (!out.begin(&device)) {
        throw std::runtime_error("the printer or PDF writer could not start the document");
    }
    const QPointF origin = device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    out.scale(device.logicalDpiX() / kMillimetresPerInch,
              device.logicalDpiY() / kMillimetresPerInch);
    out.translate(-origin);
    playPicture(out, page.picture);
    out.end();
}

QByteArray pdfOf(const Drawing& page, const ExportRequest& request) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("PaveChart"));
        writer.setTitle(request.title);
        writer.setPageLayout(exportPageLayout(request.page));
        printPage(writer, page);
    }
    return bytes;
}

QByteArray fileOf(const ExportRequest& request, const Drawing& drawing) {
    switch (request.format) {
        case ExportFormat::Pdf:
            return pdfOf(drawing, request);
        case ExportFormat::Svg:
            return svgOf(drawing);
        case ExportFormat::Png:
            return pngOf(drawing, request.dpi);
    }
    throw std::invalid_argument("unknown export format");
}

ChartSequence chartSequence(ChartKind chart, Device device, AircraftData& aircraft,
                            const InputTexts& texts) {
    return [chart, device, &aircraft, &texts](DrawingSurface& surface) {
        drawChart(surface, chart, device, aircraft, texts);
    };
}

// A PDF is the printed page whatever device was asked for.
Device deviceShown(const ExportRequest& request) {
    return request.format == ExportFormat::Pdf ? Device::Paper : request.device;
}

}  // namespace

QPageLayout exportPageLayout(PageSize page) {
    const QPageSize size(page == PageSize::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                            kPageMarginMillimetres);
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

void drawPage(QPagedPaintDevice& device, const ChartSequence& sequence, const TextMetrics& metrics,
              const SurfaceDrawing& overlay) {
    printPage(device, paperDrawing(device.pageLayout(), sequence, overlay, metrics));
}

void drawPage(QPagedPaintDevice& device, ChartKind chart, AircraftData& aircraft,
              const InputTexts& texts, const TextMetrics& metrics, const SurfaceDrawing& overlay) {
    drawPage(device, chartSequence(chart, Device::Paper, aircraft, texts), metrics, overlay);
}

QByteArray exportDrawing(const ExportRequest& request, const ChartSequence& sequence,
                         const TextMetrics& metrics) {
    if (request.format == ExportFormat::Png) checkDpi(request.dpi);
    if (deviceShown(request) == Device::Screen) {
        return fileOf(request, screenDrawing(sequence, request.overlay, metrics));
    }
    const Drawing page =
        paperDrawing(exportPageLayout(request.page), sequence, request.overlay, metrics);
    return fileOf(request, request.format == ExportFormat::Pdf ? page : onWhiteSheet(page));
}

QByteArray exportChart(const ExportRequest& request, const InputTexts& texts,
                       const TextMetrics& metrics) {
    AircraftData aircraft;
    return exportDrawing(
        request, chartSequence(request.chart, deviceShown(request), aircraft, texts), metrics);
}

}  // namespace pavechart
