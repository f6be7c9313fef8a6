#include "app/chartoutputs.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <stdexcept>

#include "app/chartprinting.h"
#include "app/chartwindow.h"
#include "app/failureexplanation.h"
#include "app/filenames.h"
#include "app/messageboxes.h"
#include "charts/chartcatalogue.h"
#include "charts/qt/chartexport.h"
#include "files/outputfile.h"
#include "numeric/failure.h"

namespace pavechart {

namespace {

const QString kSaveTitle = QStringLiteral("Save Chart As");
const QString kPdfA4 = QStringLiteral("PDF, A4 page (*.pdf)");
const QString kPdfLetter = QStringLiteral("PDF, US Letter page (*.pdf)");
const QString kSvg = QStringLiteral("SVG drawing (*.svg)");
const QString kPng = QStringLiteral("PNG image (*.png)");
// The image a copy puts on the clipboard, and the PNG offered at first.
constexpr int kImageDpi = 192;

QString chartName(ChartKind kind) {
    return QString::fromLatin1(chartTitle(kind));
}

QString fileWhat(ChartKind kind) {
    return kind == ChartKind::Flexible ? QStringLiteral("flexible chart")
                                       : QStringLiteral("rigid chart");
}

// The filter of the format a file name's suffix names, or empty.
QString filterOfSuffix(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return kPdfA4;
    if (suffix == QLatin1String("svg")) return kSvg;
    if (suffix == QLatin1String("png")) return kPng;
    return {};
}

QString suffixOf(const QString& filter) {
    return filter == kSvg   ? QStringLiteral(".svg")
           : filter == kPng ? QStringLiteral(".png")
                            : QStringLiteral(".pdf");
}

// The file to make, and where: a suffix typed (.pdf, .svg, .png) decides the
// format, as the engineer said it outright; the filter chosen gives a PDF its
// page. A name without one of them is made in the filter's format and gets
// its suffix.
ExportRequest requestFor(ChartKind kind, FileChoice& choice) {
    ExportRequest request;
    request.chart = kind;
    const bool pdfFilter = choice.filter == kPdfA4 || choice.filter == kPdfLetter;
    QString format = filterOfSuffix(choice.path);
    if (format.isEmpty()) {
        format = choice.filter.isEmpty() ? kPdfA4 : choice.filter;
        choice.path += suffixOf(format);
    } else if (format == kPdfA4 && pdfFilter) {
        format = choice.filter;
    }
    if (format == kSvg || format == kPng) {
        // What the chart window shows.
        request.device = Device::Screen;
        request.format = format == kSvg ? ExportFormat::Svg : ExportFormat::Png;
    } else {
        request.device = Device::Paper;
        request.format = ExportFormat::Pdf;
        request.page = format == kPdfLetter ? PageSize::Letter : PageSize::A4;
    }
    return request;
}

}  // namespace

ChartOutputs::ChartOutputs(MessageBoxes& messages, const TextMetrics& metrics)
    : messages_(messages), metrics_(metrics) {}

void ChartOutputs::attach(ChartWindow& window) {
    connect(window.saveAsAction(), &QAction::triggered, this, [this, &window] { saveAs(window); });
    connect(window.printAction(), &QAction::triggered, this, [this, &window] { print(window); });
    connect(window.copyAction(), &QAction::triggered, this, [this, &window] { copy(window); });
}

void ChartOutputs::saveAs(ChartWindow& window) {
    const std::optional<ChartKind> kind = window.chartKind();
    if (!kind) return;
    const QString name = fileNameFor(QString::fromStdString(window.chartTexts()[1]),
                                     fileWhat(*kind), QStringLiteral("pdf"));
    std::optional<FileChoice> choice = messages_.saveFileName(
        &window, kSaveTitle, name, QStringList{kPdfA4, kPdfLetter, kSvg, kPng}.join(";;"));
    if (!choice) return;
    ExportRequest request = requestFor(*kind, *choice);
    // A PDF says what it is, as the printed chart's document does.
    request.title = chartName(*kind);
    request.overlay = window.outputOverlay(request.device);
    if (request.format == ExportFormat::Png) {
        const std::optional<int> dpi =
            messages_.resolution(&window, kSaveTitle, kImageDpi, kMinExportDpi, kMaxExportDpi);
        if (!dpi) return;
        request.dpi = *dpi;
    }
    QByteArray bytes;
    try {
        bytes = exportChart(request, window.chartTexts(), metrics_);
    } catch (const std::exception& failure) {
        messages_.error(
            &window, kSaveTitle,
            tr("The chart file could not be made: %1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    // By the same rules as pavechart-render's output files: a regular file is
    // replaced only once complete, a device is never renamed over.
    const QString problem = files::writeOutputFile(choice->path, bytes);
    if (!problem.isEmpty()) {
        messages_.error(&window, kSaveTitle,
                        tr("The chart could not be saved as \"%1\".\n\n%2")
                            .arg(QDir::toNativeSeparators(choice->path), problem));
    }
}

void ChartOutputs::print(ChartWindow& window) {
    const std::optional<ChartKind> kind = window.chartKind();
    if (!kind) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!messages_.printDialog(&window, printer)) return;
    AircraftData aircraft;
    printChart(printer, *kind, aircraft, window.chartTexts(), metrics_, messages_, &window,
               window.outputOverlay(Device::Paper));
}

void ChartOutputs::copy(ChartWindow& window) {
    const std::optional<ChartKind> kind = window.chartKind();
    if (!kind) return;
    QByteArray png;
    QByteArray svg;
    try {
        ExportRequest request;  // what the window shows
        request.chart = *kind;
        request.device = Device::Screen;
        request.dpi = kImageDpi;
        request.format = ExportFormat::Png;
        request.overlay = window.outputOverlay(Device::Screen);
        png = exportChart(request, window.chartTexts(), metrics_);
        request.format = ExportFormat::Svg;
        svg = exportChart(request, window.chartTexts(), metrics_);
    } catch (const std::exception& failure) {
        messages_.error(
            &window, chartName(*kind),
            tr("The chart could not be copied: %1").arg(QString::fromUtf8(failure.what())));
        return;
    }
    auto* mime = new QMimeData();
    mime->setImageData(QImage::fromData(png, "PNG"));
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace pavechart
