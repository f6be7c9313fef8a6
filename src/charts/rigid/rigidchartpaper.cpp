#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/chartframe.h"
#include "charts/numberformat.h"
#include "charts/rigid/rigidchart.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidgeometry.h"
#include "charts/rigid/rigidlabels.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// Texts are placed by their top-left corner: move there, then print.
void textAt(DrawingSurface& printer, double x, double y, std::string_view text) {
    printer.moveto(x, y);
    printer.printtext(text, true);
}

// Text sizes are measured in twips with the input window's font.
double mm(double twips) {
    return checkedDiv(twips, kTwipsPerMillimetre, "rigid chart: mm");
}

// x that centres a text measured tw twips wide on c. The page's texts are
// centred by 1.3 of their width, not 2, as the printed charts always were.
double centredOn(double c, double tw) {
    return c - mm(tw) / 1.3;
}

// The 14 inner grid lines each way, 10 mm apart; the frame box is the outer line.
void drawGrid(DrawingSurface& printer) {
    for (int j = 1; j <= 14; ++j) {
        printer.line(25 + 10 * j, 90, 25 + 10 * j, 240, kGrey);
        printer.line(25, 90 + 10 * j, 175, 90 + 10 * j, kGrey);
    }
}

// Top scale 10, 30, ..., 150 MPa/m, then the bottom thickness scale, at every
// second grid line.
void drawScaleLabels(DrawingSurface& printer, const RigidChartData& data) {
    for (int j = 1; j <= 8; ++j) {
        const double v = kModulusValues[j];
        textAt(printer, centredOn(20 * j + 5, printer.textwidth(plainDecimal(v))), 85,
               formatNumber(v, "##0"));
    }
    for (int j = 1; j <= 8; ++j) {
        const double v = bottomscalevalue(data, j);
        textAt(printer, centredOn(20 * j + 5, printer.textwidth(plainDecimal(v))), 240,
               formatNumber(v, "##0"));
    }
}

// One white box and the weight of each level shown, on the label line. The
// box is the same whatever the font size.
void drawWeightLabels(DrawingSurface& printer, const AircraftData& aircraft,
                      const RigidLabelAnchors& anchors) {
    for (int j = 1; j <= kLevelCount; ++j) {
        if (!weightlevelshown(aircraft, j)) continue;
        const double x = anchors.WeightLabelX[j];
        printer.fillbox(x - 6, 98, 10, 6.5, kWhite);
        const std::string measured = plainDecimal(aircraft.Weight[j]);
        textAt(printer, centredOn(x, printer.textwidth(measured)),
               101.3 - mm(printer.textheight(measured)) / 1.3,
               formatNumber(aircraft.Weight[j], "###0"));
    }
}

// "Operating Weight (kN)" between the labels of the maximum and the minimum
// weight; a minimum without a label counts as x = 0.
void drawWeightTitle(DrawingSurface& printer, const RigidLabelAnchors& anchors) {
    const double middle = checkFinite(anchors.WeightLabelX[5] + anchors.WeightLabelX[1],
                                      "rigid chart: weight title") /
                          2;
    const double x = centredOn(middle, printer.textwidth(kOperatingWeightTitle));
    printer.fillbox(x - 3, 104, 50, 6.5, kWhite);
    textAt(printer, x, 105, kOperatingWeightTitle);
}

// "Overload Ratio" above the 1.00 curve, then each curve's ratio and strength
// stacked just above it near K = 140 MPa/m.
void drawRatioLabels(DrawingSurface& printer, const RigidLabelAnchors& anchors) {
    const Array1<double, 4>& y = anchors.RatioLabelY;
    printer.fillbox(139, y[1] - 16, 30, 7.5, kWhite);
    textAt(printer, centredOn(155, printer.textwidth(kOverloadRatioTitle)), y[1] - 15,
           kOverloadRatioTitle);
    for (int s = 1; s <= 4; ++s) {
        printer.fillbox(150, y[s] - 10, 10, 7.5, kWhite);
        textAt(printer, centredOn(155, printer.textwidth(overloadratiotext(s))), y[s] - 9,
               overloadratiotext(s));
        printer.fillbox(143, y[s] - 4, 23, 7.5, kWhite);
        textAt(printer, centredOn(155, printer.textwidth(strengthtext(s))), y[s] - 3,
               strengthtext(s));
    }
}

}  // namespace

void rigidchartpaper(DrawingSurface& printer, AircraftData& aircraft, const InputTexts& texts) {
    const RigidChartFrame& frame = kRigidPaperFrame;

    getinputs(aircraft, texts);

    printer.setfontsize(12);
    printer.setmillimetres();
    printer.setdrawstyle(kSolid);
    printer.setdrawwidth(2);

    drawframe(printer, Device::Paper);
    drawheader(printer, Device::Paper, ChartKind::Rigid, aircraft);
    drawgeardiagram(printer, Device::Paper, aircraft);

    loadlevels(aircraft);
    const RigidChartData data = rigidchartcalc(aircraft);

    // Frame and gear plan left the pen solid at width 1 and the font at 12.
    drawGrid(printer);
    drawScaleLabels(printer, data);

    // Curves, diagonal and weight lines are bolder on paper than on screen.
    printer.setdrawwidth(2);
    printer.setdrawstyle(kSolid);
    drawstrengthcurves(printer, data, frame);

    RigidLabelAnchors anchors;
    printer.setdrawwidth(2);
    drawdiagonal(printer, frame, anchors);
    drawweightlines(printer, data, frame, aircraft, anchors);

    printer.setdrawwidth(1);
    printer.setdrawstyle(kDash);
    drawexamplepath(printer, data, frame);

    printer.setdrawstyle(kSolid);
    printer.setdrawwidth(1);
    // Four-digit weights need a smaller font to fit their boxes.
    if (aircraft.Weight[5] >= 1000) printer.setfontsize(10);
    drawWeightLabels(printer, aircraft, anchors);

    ratiolabely(data, frame, anchors);

    printer.setfontsize(12);
    drawWeightTitle(printer, anchors);

    printer.setdrawstyle(kSolid);
    printer.setdrawwidth(1);
    drawRatioLabels(printer, anchors);

    printer.enddoc();
}

}  // namespace pavechart
