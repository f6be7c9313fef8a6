#include "charts/drawingsurface.h"

#include <string>
#include <utility>

#include "charts/numberformat.h"
#include "numeric/checked.h"

namespace pavechart {

// A coordinate that is not finite can only come from an arithmetic that
// overflowed upstream; it is stopped before anything paints it.
namespace {

template <typename... Values>
void checkAllFinite(const char* where, Values... values) {
    (checkFinite(values, where), ...);
}

}  // namespace

SurfaceOp DrawingSurface::startOp(const char* name) const {
    SurfaceOp op;
    op.op = name;
    op.beforeX = x_;
    op.beforeY = y_;
    return op;
}

void DrawingSurface::finishOp(SurfaceOp& op) {
    op.afterX = x_;
    op.afterY = y_;
    onOperation(op);
}

void DrawingSurface::penInto(SurfaceOp& op) const {
    op.width = drawWidth_;
    op.style = drawStyle_;
}

void DrawingSurface::moveto(double x, double y) {
    checkAllFinite("moveto", x, y);
    SurfaceOp op = startOp("moveto");
    op.x = x;
    op.y = y;
    x_ = x;
    y_ = y;
    finishOp(op);
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Colour colour) {
    checkAllFinite("line", x1, y1, x2, y2);
    SurfaceOp op = startOp("line");
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    penInto(op);
    paintLine(x1, y1, x2, y2, colour);
    x_ = x2;
    y_ = y2;
    finishOp(op);
}

void DrawingSurface::lineto(double x, double y, Colour colour) {
    checkAllFinite("lineto", x, y);
    SurfaceOp op = startOp("lineto");
    op.x = x;
    op.y = y;
    op.colour = colour;
    penInto(op);
    paintLine(x_, y_, x, y, colour);
    x_ = x;
    y_ = y;
    finishOp(op);
}

void DrawingSurface::box(double x, double y, double w, double h) {
    checkAllFinite("box", x, y, w, h);
    SurfaceOp op = startOp("box");
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.colour = kBlack;
    penInto(op);
    paintBox(x, y, w, h);
    finishOp(op);
}

void DrawingSurface::fillbox(double x, double y, double w, double h, Colour colour) {
    checkAllFinite("fillbox", x, y, w, h);
    SurfaceOp op = startOp("fillbox");
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.colour = colour;
    penInto(op);
    paintFilledBox(x, y, w, h, colour);
    finishOp(op);
}

void DrawingSurface::ellipse(double x, double y, double r, double aspect) {
    checkAllFinite("ellipse", x, y, r, aspect);
    const double ry = checkFinite(r * aspect, "ellipse");
    SurfaceOp op = startOp("ellipse");
    op.x = x;
    op.y = y;
    op.r = r;
    op.aspect = aspect;
    penInto(op);
    paintEllipse(x, y, r, ry);
    finishOp(op);
}

void DrawingSurface::placeText(std::string_view text, bool endline) {
    // Measure first: a failing measurement must leave nothing painted.
    double nextX = 0;
    double nextY = y_;
    if (endline) {
        const double lineHeight = checkFinite(metrics_.height(text, fontSize_), "printtext");
        nextY = checkFinite(y_ + lineHeight * unitsPerTwip_, "printtext");
    } else {
        const double advance = checkFinite(metrics_.width(text, fontSize_), "printtext");
        nextX = checkFinite(x_ + advance * unitsPerTwip_, "printtext");
    }
    paintText(x_, y_, text);
    x_ = nextX;
    y_ = nextY;
}

void DrawingSurface::printtext(std::string_view text, bool endline) {
    SurfaceOp op = startOp("printtext");
    op.text = std::string(text);
    op.endline = endline;
    placeText(text, endline);
    finishOp(op);
}

void DrawingSurface::printnumber(double value, bool endline) {
    checkFinite(value, "printnumber");
    // Not negative (zero included) gets a leading space where the sign would be.
    std::string text = value >= 0 ? " " + plainDecimal(value) + " " : plainDecimal(value) + " ";
    SurfaceOp op = startOp("printnumber");
    op.value = value;
    op.endline = endline;
    placeText(text, endline);
    op.text = std::move(text);
    finishOp(op);
}

void DrawingSurface::setdrawwidth(int width) {
    SurfaceOp op = startOp("setdrawwidth");
    drawWidth_ = width;
    penInto(op);
    onPen(drawWidth_, drawStyle_);
    finishOp(op);
}

void DrawingSurface::setdrawstyle(int style) {
    SurfaceOp op = startOp("setdrawstyle");
    drawStyle_ = style;
    penInto(op);
    onPen(drawWidth_, drawStyle_);
    finishOp(op);
}

void DrawingSurface::setfontsize(double points) {
    checkFinite(points, "setfontsize");
    SurfaceOp op = startOp("setfontsize");
    op.size = points;
    fontSize_ = points;
    onFont(fontSize_);
    finishOp(op);
}

double DrawingSurface::textwidth(std::string_view text) const {
    return checkFinite(metrics_.width(text, kInputFontPoints), "textwidth");
}

double DrawingSurface::textheight(std::string_view text) const {
    return checkFinite(metrics_.height(text, kInputFontPoints), "textheight");
}

void DrawingSurface::reset() {
    SurfaceOp op = startOp("reset");
    x_ = 0;
    y_ = 0;
    drawWidth_ = 1;
    drawStyle_ = kSolid;
    fontSize_ = kInputFontPoints;
    onReset();
    finishOp(op);
}

void DrawingSurface::setpersistent() {
    SurfaceOp op = startOp("setpersistent");
    onSetPersistent();
    finishOp(op);
}

void DrawingSurface::setbackground(Colour colour) {
    SurfaceOp op = startOp("setbackground");
    op.colour = colour;
    onSetBackground(colour);
    finishOp(op);
}

void DrawingSurface::show() {
    SurfaceOp op = startOp("show");
    onShow();
    finishOp(op);
}

void DrawingSurface::setmillimetres() {
    SurfaceOp op = startOp("setmillimetres");
    unitsPerTwip_ = 1 / kTwipsPerMillimetre;
    onSetMillimetres();
    finishOp(op);
}

void DrawingSurface::enddoc() {
    SurfaceOp op = startOp("enddoc");
    onEnddoc();
    finishOp(op);
}

}  // namespace pavechart
