#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <string_view>

#include "charts/drawingsurface.h"

namespace pavechart {

// 0xBBGGRR-style chart colour (red + 256 green + 65536 blue) as a QColor.
QColor toQColor(Colour colour);

// A DrawingSurface that paints through a QPainter. The concrete surface owns
// the painter and the device modes: where a twip lands on the device, how wide
// a pen of n device pixels is and its dash pattern, and the render hints.
// Every line, box and ellipse is black unless given a colour, texts are black
// in the charts' font (chartfont.h) at fontSize() points with their top-left
// at the position (baseline = y + ascent).
//
// Consecutive lineto's with the same pen and colour are stroked as one
// polyline, so traced curves have proper joins and an unbroken dash pattern;
// flushPending() strokes what is held and must run before the painter ends.
// A surface may let such a polyline drop the vertices that bend it by less
// than a set distance (polylineTolerance).
class PainterSurface : public DrawingSurface {
public:
    ~PainterSurface() override;

protected:
    // Throws ChartFontMissing when the charts' font family is not installed.
    explicit PainterSurface(const TextMetrics& metrics);

    // Paints from now on through `painter` (not owned; null stops painting),
    // with `deviceFromTwips` mapping twips to the painter's device coordinates.
    void attachPainter(QPainter* painter, const QTransform& deviceFromTwips);
    QPainter* painter() const { return painter_; }
    // Maps the current units (twips, or mm after setmillimetres) to the device.
    QTransform deviceFromUnits() const;
    const QTransform& deviceFromTwips() const { return deviceFromTwips_; }
    void flushPending();
    // Drops the held polyline unstroked.
    void discardPending() { pending_.clear(); }

    // Device mode: a pen of `width` device pixels and `style`, with its width
    // in twips. Dash patterns are in pen widths.
    virtual QPen devicePen(int width, PenStyle style) const = 0;
    // Device mode: how far, in twips, a vertex of a gathered polyline may lie
    // from the line that is stroked in its place. 0 keeps every vertex.
    virtual double polylineTolerance() const { return 0; }

    void paintLine(double x1, double y1, double x2, double y2, Colour colour) override;
    void paintBox(double x, double y, double w, double h) override;
    void paintFilledBox(double x, double y, double w, double h, Colour colour) override;
    void paintEllipse(double x, double y, double rx, double ry) override;
    void paintText(double x, double y, std::string_view text) override;
    void onSetMillimetres() override;

private:
    // The pen for the current width and style in the current units.
    QPen currentPen(Colour colour) const;
    bool painting() const;

    QPainter* painter_ = nullptr;
    QTransform deviceFromTwips_;
    QFont referenceFont_;
    double referenceAscent_ = 0;

    // The polyline being gathered, in current units, with the pen it takes.
    QPolygonF pending_;
    Colour pendingColour_ = kBlack;
    int pendingWidth_ = 0;
    PenStyle pendingStyle_ = PenStyle::Solid;
    QPen pendingPen_;
    double pendingTolerance_ = 0;  // in the polyline's units
};

}  // namespace pavechart
