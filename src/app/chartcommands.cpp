#include "app/chartcommands.h"

#include <QLocale>
#include <QPrinter>
#include <QString>
#include <future>
#include <stdexcept>

#include "app/chartprinting.h"
#include "app/chartwindow.h"
#include "app/evaluationpanel.h"
#include "app/failureexplanation.h"
#include "app/inputwindow.h"
#include "app/messageboxes.h"
#include "app/originnotice.h"
#include "app/printerprovider.h"
#include "app/printerstate.h"
#include "charts/qt/chartexport.h"
#include "files/outputfile.h"
#include "numeric/failure.h"

namespace pavechart {

namespace {

const QString kPrintTitle = QStringLiteral("Print Design Chart");

struct CommandTexts {
    QString title;          // the chart's name: title of its error box
    QString printQuestion;  // the confirmation before printing
    QString pdfName;        // suggested file name when the chart cannot be printed
};

CommandTexts textsOf(ChartKind kind) {
    const QString title = QString::fromLatin1(chartTitle(kind));
    // The file name is the title in lower case with hyphens: flexible-design-chart.pdf.
    return {title, QStringLiteral("Print ") + title,
            title.toLower().replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".pdf")};
}

const QString kInvalidData = QString::fromLatin1(kInvalidDataMessage);

// The paper size a PDF gets when there is no printer to ask.
PageSize localPageSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? PageSize::Letter
                                                                      : PageSize::A4;
}

}  // namespace

ChartCommands::ChartCommands(InputWindow& input, MessageBoxes& messages, PrinterProvider& printers,
                             const TextMetrics& metrics)
    : input_(&input),
      messages_(messages),
      printers_(printers),
      metrics_(metrics),
      outputs_(messages, metrics) {}

ChartCommands::~ChartCommands() {
    destroyChartWindow();
}

ChartWindow* ChartCommands::chartWindow() const {
    return chartWindow_;
}

void ChartCommands::destroyChartWindow() {
    delete chartWindow_;
}

void ChartCommands::reset() {
    // A redrawn chart keeps the size and place its window was given.
    if (chartWindow_ != nullptr && chartWindow_->isVisible()) {
        keptGeometry_ = chartWindow_->geometry();
    }
    destroyChartWindow();
    chartWindow_ = new ChartWindow();
    // Closed by its frame, the window is gone; the next screen chart makes it anew.
    chartWindow_->setAttribute(Qt::WA_DeleteOnClose);
    outputs_.attach(*chartWindow_);
}

void ChartCommands::show() {
    if (chartWindow_ == nullptr) return;
    // Beside the input window's controls, so that the chart and the boxes it
    // was drawn from can be read side by side; or where the user last put it.
    chartWindow_->showFor(input_, keptGeometry_);
}

void ChartCommands::onScreen(ChartKind kind) {
    drawOnScreen(kind, input_->texts(), input_->aircraft());
}

void ChartCommands::onScreenWithPavement(ChartKind kind, const InputTexts& boxes,
                                         const QString& first, const QString& thickness) {
    AircraftData record;
    if (!drawOnScreen(kind, boxes, record) || chartWindow_ == nullptr) return;
    openevaluationpanel(*chartWindow_, first, thickness);
}

bool ChartCommands::drawOnScreen(ChartKind kind, const InputTexts& boxes, AircraftData& record) {
    WindowSurface surface(metrics_, this);
    surface.reset();
    // Checked beside the drawing, on a copy of the record as it is before the
    // chart fills it, so the window shows chart and line at once.
    std::future<QString> notice;
    if (kind == ChartKind::Rigid) notice = originnoticeforchart(record, boxes);
    try {
        drawChart(surface, kind, Device::Screen, record, boxes);
    } catch (const RunTimeFailure& failure) {
        // What was drawn stays: a window already shown shows it behind the box.
        if (chartWindow_ != nullptr) chartWindow_->setPicture(surface.picture());
        messages_.error(input_, textsOf(kind).title, kInvalidData,
                        explainFailure(kind, boxes, failure));
        return false;
    }
    if (chartWindow_ == nullptr) return false;
    chartWindow_->setPicture(surface.picture());
    chartWindow_->setChart(kind, boxes);
    if (notice.valid()) chartWindow_->setNotice(notice.get());
    attachevaluationpanel(*chartWindow_, kind, record);
    return true;
}

void ChartCommands::print(ChartKind kind) {
    const CommandTexts texts = textsOf(kind);
    if (!messages_.confirm(input_, kPrintTitle, texts.printQuestion)) return;

    const InputTexts boxes = input_->texts();
    std::unique_ptr<QPrinter> printer = printers_.defaultPrinter();
    // Asked before the page is made: a printer that would lose the page is
    // named now, with the PDF file as the way out.
    const PrintAdvice advice = adviceFor(printers_.stateOf(printer.get()));
    if (printer == nullptr || !advice.send) {
        offerPdf(kind, boxes, advice.message);
        return;
    }
    if (printOn(*printer, kind, boxes) && !advice.message.isEmpty()) {
        messages_.warning(input_, texts.title, advice.message);
    }
}

bool ChartCommands::printOn(QPrinter& printer, ChartKind kind, const InputTexts& boxes) {
    return printChart(printer, kind, input_->aircraft(), boxes, metrics_, messages_, input_);
}

void ChartCommands::offerPdf(ChartKind kind, const InputTexts& boxes, const QString& reason) {
    const CommandTexts texts = textsOf(kind);
    // The page is made first, in memory: a chart that fails is reported
    // before the user is asked where to save it, and leaves no file.
    QByteArray bytes;
    try {
        ExportRequest request;  // the paper layout as a PDF
        request.chart = kind;
        request.page = localPageSize();
        request.title = texts.title;
        bytes = exportChart(request, boxes, metrics_);
    } catch (const RunTimeFailure& failure) {
        messages_.error(input_, texts.title, kInvalidData, explainFailure(kind, boxes, failure));
        return;
    } catch (const std::exception&) {
        messages_.error(input_, texts.title, QStringLiteral("The PDF file could not be made."));
        return;
    }
    const std::optional<QString> path =
        messages_.offerPdf(input_, texts.title, reason, texts.pdfName);
    if (!path) return;
    // By the same rules as pavechart-render's output files: a regular file is
    // replaced only once complete, a device is never renamed over.
    const QString problem = files::writeOutputFile(*path, bytes);
    if (!problem.isEmpty()) {
        messages_.error(
            input_, texts.title,
            QStringLiteral("The chart could not be saved as \"%1\".\n\n%2").arg(*path, problem));
    }
}

}  // namespace pavechart
