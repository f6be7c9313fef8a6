#pragma once

#include <QPicture>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/qt/papersurface.h"
#include "evaluation/readingpath.h"

class QAction;
class QLabel;
class QMenuBar;

namespace pavechart {

// The reading of an entered pavement over the chart: its path on each
// device's layout, and whether the chart's printed page, saved files and
// copies carry it too.
struct ChartReadingOverlay {
    ReadingPath screen;
    ReadingPath paper;
    bool inOutputs = false;
};

// The chart window frmflexchart, shared by both screen charts: a top-level
// window without minimise and maximise buttons, designed 7380 x 8604 twips
// outside below its menu bar. It shows a chart picture in twips (see
// WindowSurface), scaled to whatever size the user drags the window to,
// keeping its proportions, and repaints it whenever needed. The chart
// commands create it, give it its picture and show it; once a chart is
// complete they name it (setChart), and its File menu (Save Chart As...,
// Print...) and Edit menu (Copy) work on that chart (see ChartOutputs).
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow();

    // The chart to show, in twips; its bounding rect is the designed area.
    void setPicture(const QPicture& picture);
    const QPicture& picture() const { return picture_; }

    // Where the designed area lies in the client area now, in pixels.
    QRectF chartRect() const;

    // A line shown below the chart, in the window only (the origin check of
    // a rigid chart); empty for none. The chart makes room for it.
    void setNotice(const QString& notice);
    const QString& notice() const { return notice_; }

    // The reading drawn over the chart in the window, in its own colour and
    // a pen of two pixels; none for no reading. The chart's picture stays as
    // it is.
    void setReading(std::optional<ChartReadingOverlay> reading);
    const std::optional<ChartReadingOverlay>& reading() const { return reading_; }
    // What Print, Save Chart As and Copy draw over the chart of `device`
    // after it: the reading when it is to be included, otherwise nothing
    // (an empty function).
    SurfaceDrawing outputOverlay(Device device) const;

    // The complete chart shown: which one, and the box texts it was drawn
    // from. The menus' commands are off until there is one.
    void setChart(ChartKind kind, const InputTexts& texts);
    std::optional<ChartKind> chartKind() const { return kind_; }
    const InputTexts& chartTexts() const { return texts_; }

    QMenuBar* menuBar() const { return menuBar_; }
    QAction* saveAsAction() const { return saveAsAction_; }
    QAction* printAction() const { return printAction_; }
    QAction* copyAction() const { return copyAction_; }

    // The point of the chart picture, in twips, that lies under `pixel` of
    // the client area now: the inverse of the scaling the chart is painted with.
    QPointF twipsAt(const QPointF& pixel) const;

    // The status line along the window's bottom edge, below the chart and
    // the notice: what the pointer is over (see attachevaluationpanel).
    QLabel* statusLine() const { return statusLine_; }

    // Gives the window its designed outer size, frame included, made smaller
    // in proportion where the screen is smaller than that.
    void applyDesignedSize();

    // Shows the window in front of `owner` (the input window), where it stays
    // while both are open. With `kept`, the window takes that geometry, the
    // size and place the user gave the chart window before it was redrawn;
    // without, its designed size, beside the owner's controls when the
    // screen has room for it there.
    void showFor(QWidget* owner, const std::optional<QRect>& kept);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The strip below the chart that the notice takes, in pixels.
    double noticeHeight() const;
    // The strip at the bottom that the status line takes, in pixels.
    int statusHeight() const;
    void followOwner();
    // The client area between the menu bar and the notice above the status
    // line, where the chart is drawn.
    QRect chartArea() const;

    QPicture picture_;
    QString notice_;
    std::optional<ChartReadingOverlay> reading_;
    QPointer<QWidget> owner_;
    std::optional<ChartKind> kind_;
    InputTexts texts_;
    QMenuBar* menuBar_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QLabel* statusLine_ = nullptr;
};

}  // namespace pavechart
