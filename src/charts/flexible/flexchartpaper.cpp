/*
 * Draws the flexible chart on the printed page in millimetres. flexchartpaper reads the inputs and
 * draws the frame, header and gear diagram. It then computes the load levels, the chart data and
 * the grid, and draws the grid lines, tick values, plot and labels before ending the document.
 * loadlevels must run before flexchartcalc, and the FlexGrid that flexgrid returns feeds both the
 * grid lines and the tick rows. Text extents come from the surface in twips, and widthmm and
 * heightmm turn them into page units.
 */
#include <cstdint>
#include <string>
#include <string_view>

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

// The printed page's layout in millimetres. Texts are measured in twips with
// the input window's font and converted to millimetres.
namespace pavechart {
namespace {

// Every position below uses the paper plot rectangle and label constants, so ticks and labels line
// up with what drawflexplot and the label helpers compute for the same kFlexPaper.
constexpr const FlexDevice& kDevice = kFlexPaper;

// Tick rows: above the plot's top edge, and on its bottom edge.
constexpr double kStrengthTickRow = 85;
constexpr double kThicknessTickRow = 240;

double widthmm(const DrawingSurface& printer, std::string_view text) {
    return printer.textwidth(text) / kTwipsPerMillimetre;
}

double heightmm(const DrawingSurface& printer, std::string_view text) {
    return printer.textheight(text) / kTwipsPerMillimetre;
}

// Printed at 12 points but measured with the 8-point input font: half the
// printed width is about the measured width / 1.3, which centres the value
// on its grid line.
void drawticks(DrawingSurface& printer, const FlexGrid& grid, double rowY,
               std::int16_t (*value)(const FlexChartData&, int), const FlexChartData& chart) {
    // Only every second grid line gets a value. With D = 10, i runs 0, 2, ..., 10, which gives six
    // values, the last at L + W, the plot's right edge.
    for (int i = 0; i <= grid.lastTick; i += 2) {
        const std::int16_t v = value(chart, i);
        // The digits are measured with plainDecimal but printed with formatNumber. Only x moves
        // off the grid line; y stays on the fixed row.
        printer.moveto(kDevice.L + i * grid.gx - widthmm(printer, plainDecimal(v)) / 1.3, rowY);
        printer.printtext(formatNumber(v, "##0"), false);
    }
}

void drawlabels(DrawingSurface& printer, const FlexChartData& chart, const AircraftData& aircraft) {
    const FlexRatioLabels row = flexratiolabels(chart, kDevice);
    const double yL = row.yL;
    // All ratio boxes are filled before any ratio text is printed, so a later white box cannot
    // blank part of an earlier text that it overlaps.
    for (const FlexRatioText& t : kFlexRatioTexts) {
        printer.fillbox(row.x[t.n] - widthmm(printer, t.measured) / 2,
                        yL + heightmm(printer, t.measured) / 2, 10, 5, kWhite);
    }
    for (const FlexRatioText& t : kFlexRatioTexts) {
        printer.moveto(row.x[t.n] - widthmm(printer, t.measured) / 2,
                       yL + heightmm(printer, t.measured) / 2);
        printer.printtext(t.printed, true);
    }

    // The title stands one text height above the row. Its box is measured on " 1.50 " with both
    // spaces and its text on "1.50 ", each shifted 1 mm right.
    const double ratioTitleY = yL - heightmm(printer, "Overload Ratio");
    printer.fillbox(row.x[3] - widthmm(printer, " 1.50 ") / 2 + 1, ratioTitleY, 30, 5, kWhite);
    printer.moveto(row.x[3] - widthmm(printer, "1.50 ") / 2 + 1, ratioTitleY);
    printer.printtext("Overload Ratio", true);

    // xref ends at the x of the last label placed, which is level 1 since the list runs top first.
    // When d45 <= 1 gives no labels, the title is placed from the middle of the ratio row.
    double xref = row.xm;
    for (const FlexWeightLabel& label : flexweightlabels(flexd45(aircraft))) {
        const double yp = flexweightlabely(chart, kDevice, label.p);
        const double xk = flexweightlabelx(chart, kDevice, yp, label.k);
        const double weight = aircraft.Weight[label.k];
        // The label's bottom at yp; its digits end at the weight line.
        const std::string digits = plainDecimal(weight);
        // Because yp is the label's bottom, the top is one text height higher. The white box
        // starts 1 mm right of the text's x.
        const double top = yp - heightmm(printer, digits);
        const double x = xk - widthmm(printer, digits);
        printer.fillbox(x + 1, top, 10, 5, kWhite);
        printer.moveto(x, top);
        printer.printnumber(weight, true);
        xref = xk;
    }

    const char* const title = "Operating Weight (kN)";
    // The title's right end lands 30 mm left of xref.
    const double titleX = xref - widthmm(printer, title) - 30;
    const double titleY = flexweighttitley(chart, kDevice, heightmm(printer, title));
    printer.fillbox(titleX, titleY, 40, 5, kWhite);
    printer.moveto(titleX, titleY);
    printer.printtext(title, true);
}

}  // namespace

// getinputs must come first, because the header and gear diagram read the aircraft. A
// RunTimeFailure from any later step leaves the page as drawn so far and skips enddoc.
void flexchartpaper(DrawingSurface& printer, AircraftData& aircraft, const InputTexts& texts) {
    getinputs(aircraft, texts);

    printer.setmillimetres();
    printer.setdrawstyle(kSolid);
    printer.setdrawwidth(2);
    // The frame alone is drawn at width 2.
    drawframe(printer, Device::Paper);
    printer.setdrawwidth(1);
    drawheader(printer, Device::Paper, ChartKind::Flexible, aircraft);
    drawgeardiagram(printer, Device::Paper, aircraft);

    loadlevels(aircraft);
    // A D of 0 left by the axis search passes through here; flexgrid then throws on the grid
    // spacing.
    FlexChartData chart = flexchartcalc(aircraft);
    const FlexGrid grid = flexgrid(chart, kDevice);

    printer.setdrawwidth(1);
    printer.setdrawstyle(kSolid);
    drawflexgrid(printer, kDevice, grid);

    // S values go 5 mm above the plot's top edge (T = 90), and t values go on its bottom edge (T +
    // H = 240).
    drawticks(printer, grid, kStrengthTickRow, flexstrengthtick, chart);
    drawticks(printer, grid, kThicknessTickRow, flexthicknesstick, chart);

    // Curves use pen width 2, and the example reading path is dashed.
    drawflexplot(printer, chart, aircraft, kDevice, 2, kDash);

    printer.setdrawstyle(kSolid);
    printer.setdrawwidth(1);
    drawlabels(printer, chart, aircraft);

    // Reached only when nothing above threw.
    printer.enddoc();
}

}  // namespace pavechart
