#pragma once

#include <cstdint>
#include <string_view>

#include "charts/textmetrics.h"

namespace pavechart {

// Colours as red + 256 green + 65536 blue.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kGrey = 8421504;  // red, green, blue 128 each
inline constexpr Colour kWhite = 16777215;

// Pen styles.
inline constexpr int kSolid = 0;
inline constexpr int kDash = 1;
inline constexpr int kDot = 2;

// Which layout a chart is drawn with: the chart window in twips, or the
// printed page in millimetres.
enum class Device { Screen, Paper };

// What chart code draws on: the chart window (twips, 1440 to the inch) or a
// printed page (millimetres after setmillimetres), y growing downward. It keeps
// the current position, pen width (1 or 2 device pixels), pen style, and font
// size in points. Texts are UTF-8.
//
// The public operations keep that state; an implementation paints through the
// protected hooks, which receive device units with the state already applied.
// textwidth/textheight always measure with the input window's font
// (kInputFontPoints) and return twips, whatever the surface or its units.
class DrawingSurface {
public:
    explicit DrawingSurface(const TextMetrics& metrics) : metrics_(metrics) {}
    virtual ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    int drawWidth() const { return drawWidth_; }
    int drawStyle() const { return drawStyle_; }
    double fontSize() const { return fontSize_; }
    // Device units per twip: 1 until setmillimetres, then 1 / kTwipsPerMillimetre.
    double unitsPerTwip() const { return unitsPerTwip_; }

    void moveto(double x, double y);
    void line(double x1, double y1, double x2, double y2, Colour colour = kBlack);
    void lineto(double x, double y, Colour colour = kBlack);
    void box(double x, double y, double w, double h);
    void fillbox(double x, double y, double w, double h, Colour colour);
    void ellipse(double x, double y, double r, double aspect);
    // Top-left of the text at the current position. With endline the position
    // moves to x = 0 and one line of the drawing font down; without it x moves
    // past the text (measured with the drawing font) and y stays.
    void printtext(std::string_view text, bool endline);
    // printtext of the plain decimal text of value with one leading space when
    // it is not negative and one trailing space.
    void printnumber(double value, bool endline);
    void setdrawwidth(int width);
    void setdrawstyle(int style);
    void setfontsize(double points);
    double textwidth(std::string_view text) const;
    double textheight(std::string_view text) const;

    // Chart window only; no-ops on other surfaces.
    void reset();
    void setpersistent();
    void setbackground(Colour colour);
    void show();

    // Printer only; setmillimetres switches any surface's units to mm.
    void setmillimetres();
    void enddoc();

protected:
    const TextMetrics& metrics() const { return metrics_; }

    // Painting hooks, in device units. Lines and boxes use the current pen.
    virtual void paintLine(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void paintBox(double x, double y, double w, double h) = 0;
    virtual void paintFilledBox(double x, double y, double w, double h, Colour colour) = 0;
    virtual void paintEllipse(double x, double y, double rx, double ry) = 0;
    virtual void paintText(double x, double y, std::string_view text) = 0;

    // State and window/printer hooks; the defaults do nothing. `moved` tells a
    // recording surface where the position was before an operation.
    virtual void onMove(double /*fromX*/, double /*fromY*/) {}
    virtual void onPen(int /*width*/, int /*style*/) {}
    virtual void onFont(double /*points*/) {}
    virtual void onReset() {}
    virtual void onSetPersistent() {}
    virtual void onSetBackground(Colour /*colour*/) {}
    virtual void onShow() {}
    virtual void onSetMillimetres() {}
    virtual void onEnddoc() {}

private:
    const TextMetrics& metrics_;
    double x_ = 0;
    double y_ = 0;
    int drawWidth_ = 1;
    int drawStyle_ = kSolid;
    double fontSize_ = kInputFontPoints;
    double unitsPerTwip_ = 1;
};

}  // namespace pavechart
