#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "charts/textmetrics.h"

namespace pavechart {

// Colours as red + 256 green + 65536 blue.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kGrey = 8421504;  // red, green, blue 128 each
inline constexpr Colour kWhite = 16777215;

// Pen styles; dashes and dots show at width 1 only. The numbers are the
// styles' numbers in the display list.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2 };

// The operations a surface runs, one for each public drawing or state
// operation of DrawingSurface.
enum class SurfaceOpKind {
    MoveTo,
    Line,
    LineTo,
    Box,
    FillBox,
    Ellipse,
    PrintText,
    PrintNumber,
    SetDrawWidth,
    SetDrawStyle,
    SetFontSize,
    Reset,
    SetPersistent,
    SetBackground,
    Show,
    SetMillimetres,
    EndDoc,
};

// The operation's name as chart code calls it: "moveto", "line", ... "enddoc".
// Throws std::logic_error for a value that is no operation.
std::string_view opName(SurfaceOpKind kind);

// One operation as a surface ran it: which one, its arguments in device units,
// and the state it ran under. Fields an operation has no use for keep their
// defaults.
struct SurfaceOp {
    SurfaceOpKind kind = SurfaceOpKind::MoveTo;
    double x = 0;  // moveto, lineto: the target; box, fillbox: corner; ellipse: centre
    double y = 0;
    double x1 = 0;  // line: from (x1, y1) to (x2, y2)
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double w = 0;  // box, fillbox
    double h = 0;
    double r = 0;  // ellipse: horizontal semi-axis r, vertical r * aspect
    double aspect = 0;
    Colour colour = kBlack;            // line, lineto, box, fillbox, setbackground
    int width = 0;                     // pen in force for line, lineto, box, fillbox, ellipse;
    PenStyle style = PenStyle::Solid;  //   the new setting for setdrawwidth, setdrawstyle
    double size = 0;                   // setfontsize, points
    std::string text{};                // printtext; printnumber: the text it printed
    double value = 0;                  // printnumber
    bool endline = false;              // printtext, printnumber
    double beforeX = 0;                // current position before and after the operation
    double beforeY = 0;
    double afterX = 0;
    double afterY = 0;
};

// What chart code draws on: the chart window (twips, 1440 to the inch) or a
// printed page (millimetres after setmillimetres), y growing downward. It keeps
// the current position, pen width (1 or 2 device pixels), pen style, and font
// size in points. Texts are UTF-8.
//
// The public operations keep that state; an implementation paints through the
// protected hooks, which receive device units with the state already applied.
// Every coordinate, size and value given to an operation must be finite: a
// non-finite one is an overflow RunTimeFailure raised before anything is
// painted or any state changes. textwidth/textheight always measure with the input window's font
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
    PenStyle drawStyle() const { return drawStyle_; }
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
    void setdrawstyle(PenStyle style);
    void setfontsize(double points);
    double textwidth(std::string_view text) const;
    double textheight(std::string_view text) const;

    // Chart window only; no-ops on other surfaces, except that reset, which
    // makes the window afresh, also returns the position to (0, 0), the pen to
    // width 1 solid and the font to kInputFontPoints (the units stay).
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

    // State and window/printer hooks; the defaults do nothing. onOperation
    // runs after every public drawing or state operation (not textwidth and
    // textheight) has taken effect, with the record of what it did.
    virtual void onOperation(const SurfaceOp& /*op*/) {}
    virtual void onPen(int /*width*/, PenStyle /*style*/) {}
    virtual void onFont(double /*points*/) {}
    virtual void onReset() {}
    virtual void onSetPersistent() {}
    virtual void onSetBackground(Colour /*colour*/) {}
    virtual void onShow() {}
    virtual void onSetMillimetres() {}
    virtual void onEnddoc() {}

private:
    // Runs `op` (its arguments filled in, finite): paints it, moves the
    // position and changes the state as the operation does, completes the
    // record with the pen and the positions, and hands it to onOperation.
    void run(SurfaceOp op);
    // Records the pen in force.
    void setPenOf(SurfaceOp& op) const;
    // Paints text at the current position and moves past it (or to the next
    // line); the measurement runs before the paint so a failure paints nothing.
    void placeText(std::string_view text, bool endline);

    const TextMetrics& metrics_;
    double x_ = 0;
    double y_ = 0;
    int drawWidth_ = 1;
    PenStyle drawStyle_ = PenStyle::Solid;
    double fontSize_ = kInputFontPoints;
    double unitsPerTwip_ = 1;
};

}  // namespace pavechart
