#pragma once

#include <QPicture>
#include <QString>
#include <QWidget>

namespace pavechart {

// The chart window frmflexchart, shared by both screen charts: a top-level
// window without minimise and maximise buttons, designed 7380 x 8604 twips
// outside. It shows a chart picture in twips (see WindowSurface), scaled to
// whatever size the user drags the window to, keeping its proportions, and
// repaints it whenever needed. It handles no event of its own; the chart
// commands create it, give it its picture and show it.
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

    // Gives the window its designed outer size, frame included.
    void applyDesignedSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The strip below the chart that the notice takes, in pixels.
    double noticeHeight() const;

    QPicture picture_;
    QString notice_;
};

}  // namespace pavechart
