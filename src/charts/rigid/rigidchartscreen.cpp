#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/chartframe.h"
#include "charts/chartwindowdesign.h"
#include "charts/numberformat.h"
#include "charts/rigid/rigidchart.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidgeometry.h"
#include "charts/rigid/rigidlabels.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// Texts are placed by their top-left corner: move there, then print.
void textAt(DrawingSurface& window, double x, double y, std::string_view text) {
    window.moveto(x, y);
    window.printtext(text, true);
}

// x that centres a text measured tw twips wide on c.
double centredOn(double c, double tw) {
    return c - tw / 2;
}

// The 14 inner grid lines each way, 345 twips apart; the frame box is the outer line.
void drawGrid(DrawingSurface& window) {
    for (int i = 1; i <= 14; ++i) {
        window.line(840 + 345 * i, 2760, 840 + 345 * i, 7935, kGrey);
        window.line(840, 2760 + 345 * i, 6015, 2760 + 345 * i, kGrey);
    }
}

// Top scale 10, 30, ..., 150 MPa/m, then the bottom thickness scale, at every
// second grid line. Zero prints no digit in "###", but is measured as "0".
void drawScaleLabels(DrawingSurface& window, const RigidChartData& data) {
    for (int j = 1; j <= 8; ++j) {
        const double v = kModulusValues[j];
        textAt(window, centredOn(690 * j + 150, window.textwidth(plainDecimal(v))), 2510,
               formatNumber(v, "###"));
    }
    for (int j = 1; j <= 8; ++j) {
        const double v = bottomscalevalue(data, j);
        textAt(window, centredOn(690 * j + 150, window.textwidth(plainDecimal(v))), 7985,
               formatNumber(v, "###"));
    }
}

// One white box and the weight of each level shown, on the label line.
void drawWeightLabels(DrawingSurface& window, const AircraftData& aircraft,
                      const RigidLabelAnchors& anchors, bool heavy) {
    for (int j = 1; j <= kLevelCount; ++j) {
        if (!weightlevelshown(aircraft, j)) continue;
        const double x = anchors.WeightLabelX[j];
        if (heavy) {
            window.fillbox(x - 200, 3066, 300, 225, kWhite);
        } else {
            window.fillbox(x - 300, 3066, 550, 250, kWhite);
        }
        const std::string measured = plainDecimal(aircraft.Weight[j]);
        textAt(window, centredOn(x, window.textwidth(measured)),
               3216 - window.textheight(measured) / 2, formatNumber(aircraft.Weight[j], "###0"));
    }
}

// "Operating Weight (kN)" between the labels of the maximum and the minimum
// weight; a minimum without a label counts as x = 0.
void drawWeightTitle(DrawingSurface& window, const RigidLabelAnchors& anchors) {
    const double middle = checkFinite(anchors.WeightLabelX[5] + anchors.WeightLabelX[1],
                                      "rigid chart: weight title") /
                          2;
    const double x = centredOn(middle, window.textwidth(kOperatingWeightTitle));
    window.fillbox(x - 70, 3300, 1750, 250, kWhite);
    textAt(window, x, 3350, kOperatingWeightTitle);
}

// "Overload Ratio" above the 1.00 curve, then each curve's ratio and strength
// stacked just above it near K = 140 MPa/m.
void drawRatioLabels(DrawingSurface& window, const RigidLabelAnchors& anchors) {
    const Array1<double, 4>& y = anchors.RatioLabelY;
    window.fillbox(4650, y[1] - 580, 1200, 250, kWhite);
    textAt(window, centredOn(5250, window.textwidth(kOverloadRatioTitle)), y[1] - 550,
           kOverloadRatioTitle);
    for (int s = 1; s <= 4; ++s) {
        window.fillbox(4975, y[s] - 380, 475, 250, kWhite);
        textAt(window, centredOn(5250, window.textwidth(overloadratiotext(s))), y[s] - 350,
               overloadratiotext(s));
        window.fillbox(4800, y[s] - 180, 850, 250, kWhite);
        textAt(window, centredOn(5250, window.textwidth(strengthtext(s))), y[s] - 150,
               strengthtext(s));
    }
}

}  // namespace

void rigidchartscreen(DrawingSurface& window, AircraftData& aircraft, const InputTexts& texts) {
    // Shape1 is read when the command starts: the plot square and its scales.
    const RigidChartFrame frame = rigidscreenframe(kShape1);

    getinputs(aircraft, texts);

    window.setpersistent();
    window.setbackground(kWhite);
    window.setdrawstyle(kSolid);
    window.setdrawwidth(2);

    drawframe(window, Device::Screen);
    drawheader(window, Device::Screen, ChartKind::Rigid, aircraft);
    drawgeardiagram(window, Device::Screen, aircraft);

    loadlevels(aircraft);
    const RigidChartData data = rigidchartcalc(aircraft);

    // Frame and gear plan left the pen solid at width 1 and the font at 6.
    drawGrid(window);
    drawScaleLabels(window, data);

    window.setdrawwidth(1);
    window.setdrawstyle(kSolid);
    drawstrengthcurves(window, data, frame);

    RigidLabelAnchors anchors;
    window.setdrawwidth(1);
    drawdiagonal(window, frame, anchors);
    drawweightlines(window, data, frame, aircraft, anchors);

    window.setdrawwidth(1);
    window.setdrawstyle(kDot);
    drawexamplepath(window, data, frame);

    // From 1000 kN on the weights are labelled at size 7 in narrower boxes.
    // The dotted pen is still in force for the white boxes' outlines.
    const bool heavy = aircraft.Weight[5] >= 1000;
    if (heavy) window.setfontsize(7);
    drawWeightLabels(window, aircraft, anchors, heavy);

    window.setfontsize(8);
    drawWeightTitle(window, anchors);

    ratiolabely(data, frame, anchors);

    window.setdrawstyle(kSolid);
    window.setdrawwidth(1);
    drawRatioLabels(window, anchors);

    // Shown only now, so a failure above never shows a partial chart.
    window.show();
}

}  // namespace pavechart
