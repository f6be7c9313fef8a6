/*
 * Draws the flexible chart in the chart window in twips, following the page's sequence. The
 * differences are that the window is made persistent on a white background and is shown only once
 * the axes are found. flexchartcalc and flexgrid run before show, so an aircraft whose axes or
 * grid spacing fail throws while the window is still unshown. Text extents from the surface are
 * already in device units. Tick rows use font size 8, and each row's y comes from a first moveto.
 */
#include <cstdint>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/chartframe.h"
#include "charts/flexible/flexchart.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/flexible/flexdevice.h"
#include "charts/flexible/flexgrid.h"
#include "charts/flexible/flexlabels.h"
#include "charts/flexible/flextrace.h"
#include "charts/numberformat.h"

// The chart window's layout in twips. Texts are measured in twips with the
// input window's font, which on screen are the device units themselves.
namespace pavechart {
namespace {

constexpr const FlexDevice& kDevice = kFlexScreen;

// Tick values sit centred on their grid line, on the row that the first
// moveto sets.
void drawticks(DrawingSurface& window, const FlexGrid& grid, double rowX, double rowY,
               std::int16_t (*value)(const FlexChartData&, int), const FlexChartData& chart) {
    // This moveto only fixes the row's y. Each value keeps currentY and replaces x, so rowX never
    // positions a printed value.
    window.moveto(rowX, rowY);
    for (int i = 0; i <= grid.lastTick; i += 2) {
        const std::int16_t v = value(chart, i);
        // Each value is centred by half its measured width. For example, gx = 600 and a width of
        // 200 put value i = 2 at L + 1100.
        window.moveto(kDevice.L + i * grid.gx - window.textwidth(plainDecimal(v)) / 2,
                      window.currentY());
        window.printtext(formatNumber(v, "##0"), false);
    }
}

void drawlabels(DrawingSurface& window, const FlexChartData& chart, const AircraftData& aircraft) {
    const FlexRatioLabels row = flexratiolabels(chart, kDevice);
    const double yL = row.yL;
    // Right to left: 2.00, 1.50, 1.25, 1.00. The boxes stand a little right
    // of their texts.
    for (const FlexRatioText& t : kFlexRatioTexts) {
        // The boxes are 375 by 210 twips and stand 30 twips right of their texts. All of them are
        // filled before any text is printed, so no box covers a neighbouring label.
        window.fillbox(row.x[t.n] + 30 - window.textwidth(t.measured) / 2,
                       yL + window.textheight(t.measured) / 2, 375, 210, kWhite);
    }
    for (const FlexRatioText& t : kFlexRatioTexts) {
        window.moveto(row.x[t.n] - window.textwidth(t.measured) / 2,
                      yL + window.textheight(t.measured) / 2);
        window.printtext(t.printed, true);
    }

    // The title stands two text heights above the row. Its box is measured on " 1.50 " and its
    // text on "1.50 ", so the box starts slightly left of the text.
    const double ratioTitleY = yL - 2 * window.textheight("Overload Ratio");
    window.fillbox(row.x[3] - window.textwidth(" 1.50 ") / 2, ratioTitleY, 1200, 210, kWhite);
    window.moveto(row.x[3] - window.textwidth("1.50 ") / 2, ratioTitleY);
    window.printtext("Overload Ratio", true);

    double xref = row.xm;
    for (const FlexWeightLabel& label : flexweightlabels(flexd45(aircraft))) {
        const double yp = flexweightlabely(chart, kDevice, label.p);
        const double xk = flexweightlabelx(chart, kDevice, yp, label.k);
        const double weight = aircraft.Weight[label.k];
        // Placed by the digits alone: printnumber's trailing space then falls
        // right of the weight line.
        const double x = xk - window.textwidth(plainDecimal(weight));
        // Here yp is the label's top, and the box starts at the text's own x.
        window.fillbox(x, yp, 375, 180, kWhite);
        window.moveto(x, yp);
        window.printnumber(weight, true);
        xref = xk;
    }

    const char* const title = "Operating Weight (kN)";
    // The title's right end lands 300 twips left of xref, which is the last weight label's x, or
    // the ratio row's middle when there are no labels.
    const double titleX = xref - window.textwidth(title) - 300;
    const double titleY = flexweighttitley(chart, kDevice, window.textheight(title));
    window.fillbox(titleX, titleY, 1600, 180, kWhite);
    window.moveto(titleX, titleY);
    window.printtext(title, true);
}

}  // namespace

void flexchartscreen(DrawingSurface& window, AircraftData& aircraft, const InputTexts& texts) {
    getinputs(aircraft, texts);

    // Persistence and the white background are set before anything is drawn.
    window.setpersistent();
    window.setbackground(kWhite);
    window.setdrawstyle(kSolid);
    window.setdrawwidth(2);
    drawframe(window, Device::Screen);
    drawheader(window, Device::Screen, ChartKind::Flexible, aircraft);
    drawgeardiagram(window, Device::Screen, aircraft);

    loadlevels(aircraft);
    FlexChartData chart = flexchartcalc(aircraft);
    const FlexGrid grid = flexgrid(chart, kDevice);

    // Reached only when the calculation and grid spacing succeeded.
    window.show();

    window.setdrawwidth(1);
    window.setdrawstyle(kSolid);
    drawflexgrid(window, kDevice, grid);

    // The tick values are printed at 8 points, and nothing below resets the size.
    window.setfontsize(8);
    // The S row sits 250 twips above the plot's top edge, and the t row 50 twips below its bottom
    // edge.
    drawticks(window, grid, 750, kDevice.T - 250, flexstrengthtick, chart);
    drawticks(window, grid, 680, kDevice.T + kDevice.H + 50, flexthicknesstick, chart);

    // Curves use pen width 1, and the example reading path is dotted.
    drawflexplot(window, chart, aircraft, kDevice, 1, kDot);

    window.setdrawstyle(kSolid);
    window.setdrawwidth(1);
    drawlabels(window, chart, aircraft);
}

}  // namespace pavechart
