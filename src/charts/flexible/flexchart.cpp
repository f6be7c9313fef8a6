/*
 * Draws the flexible-pavement chart for one device. It reads the input texts into the aircraft
 * data, draws the frame, header and gear plan, and computes the load levels and chart data. It
 * then draws the grid, the two tick rows and the curves, and finally the ratio and weight labels
 * on white boxes. The device's FlexLayout supplies the positions and the optional steps: an early
 * show, a tick font, a title margin and an end of document. The order matters: labels come after
 * the curves so their white boxes cover the lines beneath them.
 */
#include "charts/flexible/flexchart.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/chartframe.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexgrid.h"
#include "charts/flexible/flexlabels.h"
#include "charts/flexible/flexlayout.h"
#include "charts/flexible/flextrace.h"
#include "charts/numberformat.h"
#include "charts/textplacing.h"

namespace pavechart {
namespace {

void whitebox(DrawingSurface& surface, double x, double y, const FlexLabelBox& box) {
    // The box is moved sideways by box.shift from the text's left edge and painted white, so grid
    // and curve lines do not show through the label.
    surface.fillbox(x + box.shift, y, box.width, box.height, kWhite);
}

// Every second tick value, centred on its grid line; printed without ending
// the line, so y stays on the row.
void drawticks(DrawingSurface& surface, const FlexLayout& layout, const FlexGrid& grid,
               const FlexTickRow& row, std::int16_t (*value)(const FlexChartData&, int),
               const FlexChartData& chart) {
    // Each tick in the loop moves the position itself, so this first move only places the row's
    // start.
    if (row.startX) surface.moveto(*row.startX, row.y);
    // i steps by 2 up to lastTick inclusive; with lastTick 7 the labelled ticks are 0, 2, 4 and 6.
    for (int i = 0; i <= grid.lastTick; i += 2) {
        const std::int16_t v = value(chart, i);
        // Each label is centred on the grid line at plot.L + i * gx.
        surface.moveto(layout.text.centredOn(surface, layout.plot.L + i * grid.gx, plainDecimal(v)),
                       row.y);
        surface.printtext(formatNumber(v, "##0"), false);
    }
}

// Right to left: 2.00, 1.50, 1.25, 1.00, all boxes first; then the title
// above the 1.50 label.
void drawratiolabels(DrawingSurface& surface, const FlexLayout& layout,
                     const FlexRatioLabels& row) {
    const TextPlacing& text = layout.text;
    // Each label is centred on its ratio line by half its measured width, and lowered by half its
    // height below yL.
    const auto left = [&](const FlexRatioText& t) {
        return row.x[t.n] - text.width(surface, t.measured) / 2;
    };
    const auto top = [&](const FlexRatioText& t) {
        return row.yL + text.height(surface, t.measured) / 2;
    };
    const FlexLabelBox& box = layout.ratioBox;
    // All boxes are painted before any text, so no later box can cover an earlier label.
    for (const FlexRatioText& t : kFlexRatioTexts) {
        surface.fillbox(row.x[t.n] + box.shift - text.width(surface, t.measured) / 2, top(t),
                        box.width, box.height, kWhite);
    }
    for (const FlexRatioText& t : kFlexRatioTexts)
        textAt(surface, left(t), top(t), t.printed);

    const double titleY =
        row.yL - layout.ratioTitleRise * text.height(surface, kOverloadRatioTitle);
    // The box is placed by the width of " 1.50 " and the text by that of "1.50 ", so the box
    // starts half the width difference further left than the text.
    whitebox(surface, row.x[3] - text.width(surface, " 1.50 ") / 2 + layout.ratioTitleShift, titleY,
             layout.ratioTitleBox);
    textAt(surface, row.x[3] - text.width(surface, "1.50 ") / 2 + layout.ratioTitleShift, titleY,
           kOverloadRatioTitle);
}

// The weight labels, top first, each placed by its digits alone so that
// printnumber's trailing space falls right of the weight line; then the title
// left of the last label (or of the ratio labels' middle when there is none).
void drawweightlabels(DrawingSurface& surface, const FlexLayout& layout, const FlexChartData& chart,
                      const AircraftData& aircraft, double xref) {
    const TextPlacing& text = layout.text;
    // xref is overwritten by each label's x, so after the loop it holds the last label's x. With
    // no labels it keeps the value the caller passed.
    for (const FlexWeightLabel& label : flexweightlabels(flexd45(aircraft))) {
        const double yp = flexweightlabely(chart, layout.plot, label.p);
        const double xk = flexweightlabelx(chart, layout.plot, yp, label.k);
        const double weight = aircraft.Weight[label.k];
        const std::string digits = plainDecimal(weight);
        const double top = yp - layout.weightTextRaise * text.height(surface, digits);
        // The x offset is measured from the digits alone, so the digits' measured width ends at
        // xk.
        const double x = xk - text.width(surface, digits);
        whitebox(surface, x, top, layout.weightBox);
        surface.moveto(x, top);
        // Each label sets its own position first, so the line ending here does not affect the next
        // label.
        surface.printnumber(weight, true);
        xref = xk;
    }

    // The title's right end sits weightTitleGap left of xref.
    const double titleX = xref - text.width(surface, kOperatingWeightTitle) - layout.weightTitleGap;
    const double titleY =
        flexweighttitley(chart, layout.plot, text.height(surface, kOperatingWeightTitle));
    FlexLabelBox box = layout.weightTitleBox;
    if (layout.weightTitleMargin) {
        // With a margin set, the box grows to at least the title's drawn width plus the margin,
        // and never shrinks below the layout's width.
        box.width = std::max(
            box.width, text.drawnWidth(surface, kOperatingWeightTitle) + *layout.weightTitleMargin);
    }
    whitebox(surface, titleX, titleY, box);
    textAt(surface, titleX, titleY, kOperatingWeightTitle);
}

}  // namespace

void flexchart(DrawingSurface& surface, Device device, AircraftData& aircraft,
               const InputTexts& texts) {
    const FlexLayout& layout = flexlayout(device);
    // The inputs are read before any drawing, so the header and gear plan show the values just
    // entered.
    getinputs(aircraft, texts);

    openchart(surface, device);
    drawframe(surface, device);
    if (layout.penWidthOneBeforeHeader) surface.setdrawwidth(1);
    drawheader(surface, device, ChartKind::Flexible, aircraft);
    drawgeardiagram(surface, device, aircraft);

    // loadlevels runs before flexchartcalc, which reads the aircraft data it has filled in.
    loadlevels(aircraft);
    FlexChartData chart = flexchartcalc(aircraft);
    const FlexGrid grid = flexgrid(chart, layout.plot);

    if (layout.showAfterAxes) surface.show();

    // The grid starts from a known pen of width 1, solid, whatever the header and gear plan left
    // behind.
    surface.setdrawwidth(1);
    surface.setdrawstyle(PenStyle::Solid);
    drawflexgrid(surface, layout.plot, grid);

    // Without a tick font, the ticks keep the font that drawheader set.
    if (layout.tickFontSize) surface.setfontsize(*layout.tickFontSize);
    drawticks(surface, layout, grid, layout.strengthTicks, flexstrengthtick, chart);
    drawticks(surface, layout, grid, layout.thicknessTicks, flexthicknesstick, chart);

    // The overload curves read only the samples, so the level-1 samples may
    // replace the scan in TS before the plot is drawn.
    flexsamples(chart, aircraft);
    keeplevelonesamples(chart);
    drawflexplot(surface, chart, aircraft, layout.plot, layout.curveWidth, layout.pathStyle);

    // The pen is reset because drawflexplot draws with the layout's curve width and path style.
    surface.setdrawstyle(PenStyle::Solid);
    surface.setdrawwidth(1);
    // The ratio positions are computed once, and their middle xm becomes the weight title's
    // fallback anchor.
    const FlexRatioLabels ratios = flexratiolabels(chart, layout.plot);
    drawratiolabels(surface, layout, ratios);
    drawweightlabels(surface, layout, chart, aircraft, ratios.xm);

    // Only layouts that end a document, the printer ones, call enddoc.
    if (layout.endDocument) surface.enddoc();
}

}  // namespace pavechart
