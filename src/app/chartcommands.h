#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

#include "aircraft/aircraftdata.h"
#include "app/chartoutputs.h"
#include "charts/chartcatalogue.h"
#include "charts/qt/windowsurface.h"

class QPrinter;
class QString;

namespace pavechart {

class ChartWindow;
class InputWindow;
class MessageBoxes;
class PrinterProvider;
class TextMetrics;

// The four chart commands of the input window's buttons, each run to the end
// inside its click.
//
// On screen: the chart window is destroyed and made afresh (hidden), then the
// chart is drawn on it from the current box texts; the drawing shows the
// window at its own moment. A chart that fails shows the modal box "Invalid
// Data - Please Check Input Data" titled with the chart's name; what was
// drawn stays, and a window not shown yet stays hidden.
//
// Printed: after the OK/Cancel confirmation, one page on the default printer
// with no print dialog. The page reaches the printer only once it is drawn to
// its end, so a failing chart starts no print job. The print system is asked
// about the printer first: where the page cannot be printed (no printer, no
// print service, a printer refusing jobs) the user is told why and may save
// it as a PDF file instead; a page sent to a paused printer is said to wait.
class ChartCommands : public QObject, private ChartWindowHooks {
    Q_OBJECT
public:
    // None of the references is owned; all must outlive the commands.
    ChartCommands(InputWindow& input, MessageBoxes& messages, PrinterProvider& printers,
                  const TextMetrics& metrics);
    ~ChartCommands() override;

    void flexibleOnScreen() { onScreen(ChartKind::Flexible); }
    void rigidOnScreen() { onScreen(ChartKind::Rigid); }
    void printFlexible() { print(ChartKind::Flexible); }
    void printRigid() { print(ChartKind::Rigid); }

    // The chart of an aircraft that is not in the input window (its box
    // texts), drawn on screen as the buttons draw one, with the Evaluate
    // panel open on the pavement of values `first` (S or K) and `thickness`
    // and its reading drawn. The input window is left as it is.
    void onScreenWithPavement(ChartKind kind, const InputTexts& boxes, const QString& first,
                              const QString& thickness);

    // The chart window, or null when there is none (before the first screen
    // chart, after Exit or once the user has closed it).
    ChartWindow* chartWindow() const;
    void destroyChartWindow();

private:
    void onScreen(ChartKind kind);
    // Draws the chart of `boxes` on a new chart window through `record`;
    // false when it failed (which the user has been told).
    bool drawOnScreen(ChartKind kind, const InputTexts& boxes, AircraftData& record);
    void print(ChartKind kind);
    // Whether the page went to the printer.
    bool printOn(QPrinter& printer, ChartKind kind, const InputTexts& boxes);
    void offerPdf(ChartKind kind, const InputTexts& boxes, const QString& reason);

    // The chart window's part of the window surface.
    void reset() override;
    void show() override;

    QPointer<InputWindow> input_;
    MessageBoxes& messages_;
    PrinterProvider& printers_;
    const TextMetrics& metrics_;
    QPointer<ChartWindow> chartWindow_;
    // The chart window's Save Chart As, Print and Copy.
    ChartOutputs outputs_;
    // The geometry of the last chart window shown, which the next one takes.
    std::optional<QRect> keptGeometry_;
};

}  // namespace pavechart
