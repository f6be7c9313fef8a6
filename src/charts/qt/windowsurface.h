#pragma once

#include <QPainter>
#include <QPen>
#include <QPicture>
#include <QRectF>
#include <vector>

#include "charts/chartwindowdesign.h"
#include "charts/qt/paintersurface.h"

namespace pavechart {

// What the chart window drawn by a WindowSurface is, in twips from the client
// area's top-left: the window's designed size, so that everything the charts
// place inside it (down to the thickness titles at 8400 twips) is kept. The
// window shows this rectangle scaled to its client area.
inline constexpr QRectF kChartClientArea{0, 0, kChartWindowWidth, kChartWindowHeight};

// Twips in one device pixel of the chart window at its designed size (96 dpi).
inline constexpr double kTwipsPerWindowPixel = 15;

// How far a vertex of a traced curve may move off the window's picture, in
// twips: a thirtieth of a pixel at the designed size, still under a fifth of
// one with the window enlarged to fill a large screen. The curves are traced
// one twip at a time, far finer than any window shows them.
inline constexpr double kWindowPolylineTolerance = 0.5;

// The chart window's own operations, supplied by the desktop application.
class ChartWindowHooks {
public:
    virtual ~ChartWindowHooks() = default;
    // Destroys the chart window with any chart on it and makes it afresh,
    // hidden, in its designed layout.
    virtual void reset() = 0;
    // Shows the chart window without blocking.
    virtual void show() = 0;
};

// The chart window's surface: everything drawn is kept as a vector picture in
// twips (1440 to the inch, y down from the client area's top-left), which the
// window replays scaled to its size, crisp at any size. A pen of width n is n
// pixels of the window at its designed size (n x 15 twips) and scales with the
// window; dash and dot patterns likewise. Antialiased. Traced curves keep the
// vertices that bend them by more than kWindowPolylineTolerance.
//
// reset clears the picture and calls hooks->reset(); show calls hooks->show();
// setpersistent changes nothing (the picture always persists); setbackground
// fills kChartClientArea. Without hooks reset and show only do their drawing
// part. The hooks are not owned and must outlive the surface.
class WindowSurface : public PainterSurface {
public:
    explicit WindowSurface(const TextMetrics& metrics, ChartWindowHooks* hooks = nullptr);
    ~WindowSurface() override;

    // The drawing so far as one picture in twips; its bounding rect is
    // kChartClientArea. May be called at any time; drawing goes on after it.
    QPicture picture();
    // Draws the drawing so far through `painter`, kChartClientArea scaled to
    // `target` (in the painter's coordinates).
    void replay(QPainter& painter, const QRectF& target);

protected:
    QPen devicePen(int width, PenStyle style) const override;
    double polylineTolerance() const override { return kWindowPolylineTolerance; }
    void onOperation(const SurfaceOp& op) override;
    void onReset() override;
    void onSetBackground(Colour colour) override;
    void onShow() override;

private:
    void beginSegment();
    void endSegment();

    ChartWindowHooks* hooks_;
    // What was drawn before the last picture() call, merged, and the segment
    // being recorded now: a QPicture cannot be read while it is painted on.
    // Most drawings take one picture, at their end: only a segment that
    // follows an earlier one is merged into it.
    QPicture done_;
    QPicture current_;
    bool currentHasDrawing_ = false;
    QPainter painter_;
};

}  // namespace pavechart
