#include "charts/rigid/rigidchart.h"

#include <algorithm>
#include <string>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/chartframe.h"
#include "charts/numberformat.h"
#include "charts/rigid/rigidchartcalc.h"
#include "charts/rigid/rigidgeometry.h"
#include "charts/rigid/rigidlabels.h"
#include "charts/rigid/rigidlayout.h"
#include "charts/textplacing.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

// The plot is 15 by 15 grid divisions.
constexpr int kDivisions = 15;

// The 14 inner grid lines each way; the frame box is the outer line.
void drawgrid(DrawingSurface& surface, const RigidChartFrame& frame) {
    const double L = frame.PlotLeft;
    const double T = frame.PlotTop;
    const double W = frame.PlotSide;
    const double division = W / kDivisions;
    for (int i = 1; i < kDivisions; ++i) {
        surface.line(L + i * division, T, L + i * division, T + W, kGrey);
        surface.line(L, T + i * division, L + W, T + i * division, kGrey);
    }
}

// Top scale 10, 30, ..., 150 MPa/m, then the bottom thickness scale, at every
// second grid line. Each value is measured on its plain decimal text, which
// for zero in "###" is not what prints.
void drawscalelabels(DrawingSurface& surface, const RigidLayout& layout,
                     const RigidChartData& data) {
    const RigidChartFrame& frame = layout.frame;
    const double division = frame.PlotSide / kDivisions;
    const auto label = [&](int j, double v, double y) {
        const double centre = frame.PlotLeft + (2 * j - 2) * division;
        textAt(surface, layout.text.centredOn(surface, centre, plainDecimal(v)), y,
               formatNumber(v, layout.scalePattern));
    };
    for (int j = 1; j <= 8; ++j)
        label(j, kModulusValues[j], layout.topScaleY);
    for (int j = 1; j <= 8; ++j)
        label(j, bottomscalevalue(data, j), layout.bottomScaleY);
}

// One white box and the weight of each level shown, on the label line.
void drawweightlabels(DrawingSurface& surface, const RigidLayout& layout,
                      const AircraftData& aircraft, const RigidLabelAnchors& anchors,
                      const RigidLabelBox& box) {
    const TextPlacing& text = layout.text;
    for (int j = 1; j <= kLevelCount; ++j) {
        if (!weightlevelshown(aircraft, j)) continue;
        const double x = anchors.WeightLabelX[j];
        surface.fillbox(x - box.back, box.top, box.width, box.height, kWhite);
        const std::string measured = plainDecimal(aircraft.Weight[j]);
        textAt(surface, text.centredOn(surface, x, measured),
               layout.weightTextMiddle - text.height(surface, measured) / text.centreDivisor,
               formatNumber(aircraft.Weight[j], "###0"));
    }
}

// "Operating Weight (kN)" between the labels of the maximum and the minimum
// weight; a minimum without a label counts as x = 0.
void drawweighttitle(DrawingSurface& surface, const RigidLayout& layout,
                     const RigidLabelAnchors& anchors) {
    const double middle = checkFinite(anchors.WeightLabelX[5] + anchors.WeightLabelX[1],
                                      "rigid chart: weight title") /
                          2;
    const double x = layout.text.centredOn(surface, middle, kOperatingWeightTitle);
    const RigidLabelBox& box = layout.weightTitleBox;
    double width = box.width;
    if (layout.weightTitleBoxFitsTitle) {
        width = std::max(
            width, box.back + layout.text.drawnWidth(surface, kOperatingWeightTitle) + box.back);
    }
    surface.fillbox(x - box.back, box.top, width, box.height, kWhite);
    textAt(surface, x, layout.weightTitleY, kOperatingWeightTitle);
}

void drawstacked(DrawingSurface& surface, const RigidLayout& layout, const RigidStackedLabel& label,
                 double anchor, std::string_view text) {
    surface.fillbox(label.boxLeft, anchor - label.boxRise, label.width, label.height, kWhite);
    textAt(surface, layout.text.centredOn(surface, layout.ratioCentre, text),
           anchor - label.textRise, text);
}

// "Overload Ratio" above the 1.00 curve, then each curve's ratio and strength
// stacked just above it near K = 140 MPa/m.
void drawratiolabels(DrawingSurface& surface, const RigidLayout& layout,
                     const RigidLabelAnchors& anchors) {
    const Array1<double, 4>& y = anchors.RatioLabelY;
    drawstacked(surface, layout, layout.ratioTitle, y[1], kOverloadRatioTitle);
    for (int s = 1; s <= 4; ++s) {
        drawstacked(surface, layout, layout.ratio, y[s], overloadratiotext(s));
        drawstacked(surface, layout, layout.strength, y[s], strengthtext(s));
    }
}

}  // namespace

void rigidchart(DrawingSurface& surface, Device device, AircraftData& aircraft,
                const InputTexts& texts) {
    // The window's plot square is read when the command starts.
    const RigidLayout& layout = rigidlayout(device);
    const RigidChartFrame& frame = layout.frame;

    getinputs(aircraft, texts);

    if (layout.openingFontSize) surface.setfontsize(*layout.openingFontSize);
    openchart(surface, device);
    drawframe(surface, device);
    drawheader(surface, device, ChartKind::Rigid, aircraft);
    drawgeardiagram(surface, device, aircraft);

    loadlevels(aircraft);
    const RigidChartData data = rigidchartcalc(aircraft);

    // Frame and gear plan left the pen solid at width 1 and the header's font.
    drawgrid(surface, frame);
    drawscalelabels(surface, layout, data);

    surface.setdrawwidth(layout.curveWidth);
    surface.setdrawstyle(PenStyle::Solid);
    drawstrengthcurves(surface, data, frame);

    RigidLabelAnchors anchors;
    surface.setdrawwidth(layout.curveWidth);
    drawdiagonal(surface, frame, anchors);
    drawweightlines(surface, data, frame, aircraft, anchors);

    surface.setdrawwidth(1);
    surface.setdrawstyle(layout.pathStyle);
    drawexamplepath(surface, data, frame);

    if (layout.solidPenBeforeWeightLabels) {
        surface.setdrawstyle(PenStyle::Solid);
        surface.setdrawwidth(1);
    }
    // Four-digit weights get their own font size and boxes.
    const bool heavy = aircraft.Weight[5] >= 1000;
    if (heavy) surface.setfontsize(layout.heavyWeightFontSize);
    drawweightlabels(surface, layout, aircraft, anchors,
                     heavy ? layout.heavyWeightBox : layout.weightBox);

    surface.setfontsize(layout.weightTitleFontSize);
    drawweighttitle(surface, layout, anchors);

    ratiolabely(data, frame, anchors);
    surface.setdrawstyle(PenStyle::Solid);
    surface.setdrawwidth(1);
    drawratiolabels(surface, layout, anchors);

    // The window is shown only now, so a failure above never shows a partial
    // chart.
    if (device == Device::Screen) {
        surface.show();
    } else {
        surface.enddoc();
    }
}

}  // namespace pavechart
