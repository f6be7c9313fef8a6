#pragma once

#include <QObject>

namespace pavechart {

class ChartWindow;
class MessageBoxes;
class TextMetrics;

// What the chart window makes of the chart it shows, through the same code
// as pavechart-render's files: Save Chart As (the printed page as a PDF on
// A4 or US Letter, the window's drawing as SVG, or as PNG at a chosen
// resolution), Print (the printed page, through the system's print dialog)
// and Copy (the window's drawing as an image and as SVG on the clipboard).
// The file name offered is the aircraft's name and the chart's.
class ChartOutputs : public QObject {
    Q_OBJECT
public:
    // Neither reference is owned; both must outlive this.
    ChartOutputs(MessageBoxes& messages, const TextMetrics& metrics);

    // Wires the window's File and Edit menus to this.
    void attach(ChartWindow& window);

    void saveAs(ChartWindow& window);
    void print(ChartWindow& window);
    void copy(ChartWindow& window);

private:
    MessageBoxes& messages_;
    const TextMetrics& metrics_;
};

}  // namespace pavechart
