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

Drawing screenDrawing(ChartKind chart, const InputTexts& texts, const TextMetrics& metrics) {
    WindowSurface window(metrics);
    AircraftData aircraft;
    drawChart(window, chart, Device::Screen, aircraft, texts);
    return Drawing{window.picture(), kChartClientArea, kTwipsPerInch};
}

// The whole page in millimetres, white, the chart on its printable area.
Drawing paperDrawing(ChartKind chart, PageSize page, const InputTexts& texts,
                     const TextMetrics& metrics) {
    const QPageLayout layout = exportPageLayout(page);
    Drawing drawing{QPicture(), layout.fullRect(QPageLayout::Millimeter), kMillimetresPerInch};
    QPainter painter(&drawing.picture);
    painter.fillRect(drawing.area, Qt::white);
    {
        PaperSurface paper(painter, layout, 1, metrics);
        AircraftData aircraft;
        drawChart(paper, chart, Device::Paper, aircraft, texts);
    }
    painter.end();
    drawing.picture.setBoundingRect(drawing.area.toAlignedRect());
    return drawing;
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
    return withDashesScaledToPenWidth(bytes);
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

// The paper layout on a PDF page, through the same page a printer gets.
QByteArray pdfOf(const ExportRequest& request, const InputTexts& texts,
                 const TextMetrics& metrics) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("PaveChart"));
        writer.setTitle(request.title);
        writer.setPageLayout(exportPageLayout(request.page));
        AircraftData aircraft;
        drawPage(writer, request.chart, aircraft, texts, metrics);
    }
    return bytes;
}

}  // namespace

QPageLayout exportPageLayout(PageSize page) {
    const QPageSize size(page == PageSize::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                            kPageMarginMillimetres);
    return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

ChartPageNotEnded::ChartPageNotEnded() : std::logic_error("the chart did not end its page") {}

void drawPage(QPagedPaintDevice& device, ChartKind chart, AircraftData& aircraft,
              const InputTexts& texts, const TextMetrics& metrics) {
    PaperSurface page(device, metrics);
    try {
        drawChart(page, chart, Device::Paper, aircraft, texts);
    } catch (...) {
        page.abort();
        throw;
    }
    if (!page.ended()) {
        page.abort();
        throw ChartPageNotEnded();
    }
}

QByteArray exportChart(const ExportRequest& request, const InputTexts& texts,
                       const TextMetrics& metrics) {
    if (request.format == ExportFormat::Pdf) return pdfOf(request, texts, metrics);
    if (request.format == ExportFormat::Png) checkDpi(request.dpi);
    const Drawing drawing = request.device == Device::Screen
                                ? screenDrawing(request.chart, texts, metrics)
                                : paperDrawing(request.chart, request.page, texts, metrics);
    if (request.format == ExportFormat::Svg) return svgOf(drawing);
    return pngOf(drawing, request.dpi);
}

}  // namespace pavechart
