/*
 * Implements DrawingSurface's public operations on one pattern: each checks that its numeric
 * arguments are finite, packs them into a SurfaceOp record and hands it to run. run applies the
 * operation's effect on the current position, pen, font and units, and calls the matching painting
 * or window hook. It then fills in the pen and the before and after positions and passes the
 * finished record to onOperation. Text output measures before it paints, so a failing measurement
 * paints nothing and leaves the position where it was.
 */
#include "charts/drawingsurface.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "charts/numberformat.h"
#include "numeric/checked.h"

namespace pavechart {

// A coordinate that is not finite can only come from an arithmetic that
// overflowed upstream; it is stopped before anything paints it.
namespace {

// Calls checkFinite on each value in argument order under the operation's name, so the first value
// that is not finite stops the call before run builds or paints anything.
template <typename... Values>
void checkAllFinite(const char* where, Values... values) {
    (checkFinite(values, where), ...);
}

}  // namespace

// The switch names every enumerator, so the throw after it is reached only for a value cast from
// an integer outside the enum; for example, 17 gives "no surface operation 17".
std::string_view opName(SurfaceOpKind kind) {
    switch (kind) {
        case SurfaceOpKind::MoveTo:
            return "moveto";
        case SurfaceOpKind::Line:
            return "line";
        case SurfaceOpKind::LineTo:
            return "lineto";
        case SurfaceOpKind::Box:
            return "box";
        case SurfaceOpKind::FillBox:
            return "fillbox";
        case SurfaceOpKind::Ellipse:
            return "ellipse";
        case SurfaceOpKind::PrintText:
            return "printtext";
        case SurfaceOpKind::PrintNumber:
            return "printnumber";
        case SurfaceOpKind::SetDrawWidth:
            return "setdrawwidth";
        case SurfaceOpKind::SetDrawStyle:
            return "setdrawstyle";
        case SurfaceOpKind::SetFontSize:
            return "setfontsize";
        case SurfaceOpKind::Reset:
            return "reset";
        case SurfaceOpKind::SetPersistent:
            return "setpersistent";
        case SurfaceOpKind::SetBackground:
            return "setbackground";
        case SurfaceOpKind::Show:
            return "show";
        case SurfaceOpKind::SetMillimetres:
            return "setmillimetres";
        case SurfaceOpKind::EndDoc:
            return "enddoc";
    }
    throw std::logic_error("no surface operation " + std::to_string(static_cast<int>(kind)));
}

// op is taken by value, so completing the record here never touches the caller's copy. beforeX and
// beforeY are taken before the switch, and afterX and afterY after it, so each record shows how
// that one operation moved the position.
void DrawingSurface::run(SurfaceOp op) {
    op.beforeX = x_;
    op.beforeY = y_;
    switch (op.kind) {
        case SurfaceOpKind::MoveTo:
            x_ = op.x;
            y_ = op.y;
            break;
        case SurfaceOpKind::Line:
            // Line moves the position to its end point (x2, y2), so a following lineto continues
            // from there.
            setPenOf(op);
            paintLine(op.x1, op.y1, op.x2, op.y2, op.colour);
            x_ = op.x2;
            y_ = op.y2;
            break;
        case SurfaceOpKind::LineTo:
            setPenOf(op);
            paintLine(x_, y_, op.x, op.y, op.colour);
            x_ = op.x;
            y_ = op.y;
            break;
        case SurfaceOpKind::Box:
            setPenOf(op);
            paintBox(op.x, op.y, op.w, op.h);
            break;
        case SurfaceOpKind::FillBox:
            setPenOf(op);
            paintFilledBox(op.x, op.y, op.w, op.h, op.colour);
            break;
        case SurfaceOpKind::Ellipse:
            setPenOf(op);
            // The vertical semi-axis is derived here: r 10 with aspect 0.5 paints an ellipse 10
            // wide and 5 tall on each side of the centre.
            paintEllipse(op.x, op.y, op.r, op.r * op.aspect);
            break;
        case SurfaceOpKind::PrintText:
        // PrintNumber shares the text path because printnumber has already turned its value into
        // text.
        case SurfaceOpKind::PrintNumber:
            placeText(op.text, op.endline);
            break;
        case SurfaceOpKind::SetDrawWidth:
            // The new width is stored before setPenOf, so the record carries the new setting
            // rather than the old one.
            drawWidth_ = op.width;
            setPenOf(op);
            onPen(drawWidth_, drawStyle_);
            break;
        case SurfaceOpKind::SetDrawStyle:
            drawStyle_ = op.style;
            setPenOf(op);
            onPen(drawWidth_, drawStyle_);
            break;
        case SurfaceOpKind::SetFontSize:
            fontSize_ = op.size;
            onFont(fontSize_);
            break;
        // Reset leaves unitsPerTwip_ alone, so a surface already in millimetres stays in
        // millimetres.
        case SurfaceOpKind::Reset:
            x_ = 0;
            y_ = 0;
            drawWidth_ = 1;
            drawStyle_ = PenStyle::Solid;
            fontSize_ = kInputFontPoints;
            onReset();
            break;
        case SurfaceOpKind::SetPersistent:
            onSetPersistent();
            break;
        case SurfaceOpKind::SetBackground:
            onSetBackground(op.colour);
            break;
        case SurfaceOpKind::Show:
            onShow();
            break;
        case SurfaceOpKind::SetMillimetres:
            // From here on, text measurements, which arrive in twips, are scaled into millimetres
            // before they move the position.
            unitsPerTwip_ = 1 / kTwipsPerMillimetre;
            onSetMillimetres();
            break;
        case SurfaceOpKind::EndDoc:
            onEnddoc();
            break;
    }
    op.afterX = x_;
    op.afterY = y_;
    // onOperation runs last. If a painting hook throws, the position and state stay where the
    // switch left them and no record is handed on.
    onOperation(op);
}

void DrawingSurface::setPenOf(SurfaceOp& op) const {
    op.width = drawWidth_;
    op.style = drawStyle_;
}

void DrawingSurface::moveto(double x, double y) {
    checkAllFinite("moveto", x, y);
    run({.kind = SurfaceOpKind::MoveTo, .x = x, .y = y});
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    checkAllFinite("line", x1, y1, x2, y2);
    run({.kind = SurfaceOpKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void DrawingSurface::lineto(double x, double y, Colour colour) {
    checkAllFinite("lineto", x, y);
    run({.kind = SurfaceOpKind::LineTo, .x = x, .y = y, .colour = colour});
}

void DrawingSurface::box(double x, double y, double w, double h) {
    checkAllFinite("box", x, y, w, h);
    // The record's colour is always kBlack for a box, because paintBox takes no colour.
    run({.kind = SurfaceOpKind::Box, .x = x, .y = y, .w = w, .h = h, .colour = kBlack});
}

void DrawingSurface::fillbox(double x, double y, double w, double h, Colour colour) {
    checkAllFinite("fillbox", x, y, w, h);
    run({.kind = SurfaceOpKind::FillBox, .x = x, .y = y, .w = w, .h = h, .colour = colour});
}

void DrawingSurface::ellipse(double x, double y, double r, double aspect) {
    checkAllFinite("ellipse", x, y, r, aspect);
    // Both factors can be finite while their product is not; r 1e200 with aspect 1e200 overflows,
    // so the product is checked as well.
    checkFinite(r * aspect, "ellipse");
    run({.kind = SurfaceOpKind::Ellipse, .x = x, .y = y, .r = r, .aspect = aspect});
}

void DrawingSurface::placeText(std::string_view text, bool endline) {
    // Measure first: a failing measurement must leave nothing painted.
    double nextX = 0;
    // An end of line returns x to 0 and keeps the old y until the line height is added; without
    // one, y stays on the row.
    double nextY = y_;
    if (endline) {
        const double lineHeight = checkFinite(metrics_.height(text, fontSize_), "printtext");
        nextY = checkFinite(y_ + lineHeight * unitsPerTwip_, "printtext");
    } else {
        const double advance = checkFinite(metrics_.width(text, fontSize_), "printtext");
        // Advance is in twips and is scaled to device units. On screen (1 unit per twip), a text
        // 300 twips wide printed at x 100 leaves x at 400.
        nextX = checkFinite(x_ + advance * unitsPerTwip_, "printtext");
    }
    // The position changes only after paintText returns, so a throwing paint leaves the position
    // unchanged.
    paintText(x_, y_, text);
    x_ = nextX;
    y_ = nextY;
}

void DrawingSurface::printtext(std::string_view text, bool endline) {
    run({.kind = SurfaceOpKind::PrintText, .text = std::string(text), .endline = endline});
}

void DrawingSurface::printnumber(double value, bool endline) {
    // Only the value is checked; the text built from it is always finite. A value of 0 takes the
    // positive form, with a space on each side.
    checkFinite(value, "printnumber");
    // Not negative (zero included) gets a leading space where the sign would be.
    std::string text = value >= 0 ? " " + plainDecimal(value) + " " : plainDecimal(value) + " ";
    run({.kind = SurfaceOpKind::PrintNumber,
         .text = std::move(text),
         .value = value,
         .endline = endline});
}

void DrawingSurface::setdrawwidth(int width) {
    run({.kind = SurfaceOpKind::SetDrawWidth, .width = width});
}

void DrawingSurface::setdrawstyle(PenStyle style) {
    run({.kind = SurfaceOpKind::SetDrawStyle, .style = style});
}

void DrawingSurface::setfontsize(double points) {
    checkFinite(points, "setfontsize");
    run({.kind = SurfaceOpKind::SetFontSize, .size = points});
}

// Unlike placeText, textwidth and textheight use the input window's font and apply no unit
// scaling, so callers on a millimetre surface must scale the result themselves.
double DrawingSurface::textwidth(std::string_view text) const {
    return checkFinite(metrics_.width(text, kInputFontPoints), "textwidth");
}

double DrawingSurface::textheight(std::string_view text) const {
    return checkFinite(metrics_.height(text, kInputFontPoints), "textheight");
}

// Reset, setpersistent, setbackground, show and enddoc carry no arguments to check and go straight
// to run.
void DrawingSurface::reset() {
    run({.kind = SurfaceOpKind::Reset});
}

void DrawingSurface::setpersistent() {
    run({.kind = SurfaceOpKind::SetPersistent});
}

void DrawingSurface::setbackground(Colour colour) {
    run({.kind = SurfaceOpKind::SetBackground, .colour = colour});
}

void DrawingSurface::show() {
    run({.kind = SurfaceOpKind::Show});
}

// Any surface changes units here, whichever hook onSetMillimetres an implementation provides.
void DrawingSurface::setmillimetres() {
    run({.kind = SurfaceOpKind::SetMillimetres});
}

void DrawingSurface::enddoc() {
    run({.kind = SurfaceOpKind::EndDoc});
}

}  // namespace pavechart
