#include "charts/chartframe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/inputboxes.h"
#include "charts/chartwindowdesign.h"
#include "charts/numberformat.h"
#include "charts/textplacing.h"
#include "numeric/checked.h"

namespace pavechart {

namespace {

struct Place {
    double x;
    double y;
};

struct Segment {
    Place from;
    Place to;
};

// One of two values, by whether a gear extent is zero.
struct ByExtent {
    double ifSpread;  // the extent is not zero
    double ifZero;

    double pick(double extent) const { return extent != 0 ? ifSpread : ifZero; }
};

// The x and y dimension labels of the gear plan, which the window and the
// page place by formulas of their own.
struct YDimensionLabel {
    Place number;
    Place unit;
};
using XLabelRule = Place (*)(const DrawingSurface& surface, double mid, double dx);
using YLabelRule = YDimensionLabel (*)(const DrawingSurface& surface, double ym, double dy);

// The window measures the signed value, minus sign included.
Place windowXLabel(const DrawingSurface& surface, double mid, double dx) {
    const double w = surface.textwidth(plainDecimal(dx)) + surface.textwidth(" mm");
    return {mid - checkedDiv(w, 2, "gear plan x label") - 60, 800};
}

YDimensionLabel windowYLabel(const DrawingSurface& surface, double ym, double dy) {
    const std::string dyText = plainDecimal(dy);
    const double w = surface.textwidth(dyText) + surface.textwidth(" ");
    const double halfHeight = checkedDiv(surface.textheight(dyText), 2, "gear plan y label");
    return {
        {4430 - checkedDiv(w, 2, "gear plan y label"), ym - halfHeight - 60},
        {4430 - checkedDiv(surface.textwidth("mm"), 2, "gear plan y label"), ym + halfHeight - 60}};
}

// The page's dimension labels convert with this rounded divisor.
constexpr double kLabelTwipsPerMm = 56.6929;

Place pageXLabel(const DrawingSurface& surface, double mid, double dx) {
    const double w = surface.textwidth(plainDecimal(std::fabs(dx))) + surface.textwidth(" mm");
    return {mid - checkedDiv(checkedDiv(w, kLabelTwipsPerMm, "gear plan x label"), 1.1,
                             "gear plan x label"),
            36};
}

YDimensionLabel pageYLabel(const DrawingSurface& surface, double ym, double dy) {
    const double numberWidth =
        checkedDiv(surface.textwidth(plainDecimal(dy)), 1.3, "gear plan y label");
    const double unitWidth = checkedDiv(surface.textwidth("mm"), 1.3, "gear plan y label");
    return {{122.5 - checkedDiv(numberWidth, kLabelTwipsPerMm, "gear plan y label"), ym - 5},
            {122.5 - checkedDiv(unitWidth, kLabelTwipsPerMm, "gear plan y label"), ym}};
}

// The frame, header and gear plan of one device, in its units.
struct FrameLayout {
    TextPlacing text;
    DesignRect headerBox;
    DesignRect plotBox;
    Segment headerDivider;
    Segment gearPanelDivider;

    double fontSize;  // header, axis titles and gear plan
    double textLeft;  // left of the header's texts
    double titleY;
    double frenchTitleY;
    Place name;  // the aircraft's name, centred on x
    // The name must stay between these x: its cell, the header's top right,
    // less the header texts' own inset from the box.
    double nameLeft;
    double nameRight;
    double loadY;
    Place load;  // the main-gear share
    double loadFrenchY;
    double pressureY;
    Place pressure;
    double pressureFrenchY;

    double axisTitleCentre;
    double axisTitleY[4];  // top English, top French, bottom English, bottom French
    // The flexible chart's window starts its English titles at fixed places;
    // a title without one is centred.
    std::optional<double> flexibleAxisTitleLeft[4];

    ByExtent planX0ByDy;  // X0 = planX0ByDy + planX0ByDx
    ByExtent planX0ByDx;
    ByExtent planY0ByDy;  // Y0 = planY0ByDy + planY0ByDx
    ByExtent planY0ByDx;
    double planWidth;  // the gear's extent is stretched to planWidth by planHeight
    double planHeight;
    double tireRadius[3];  // below 7 tires, below 11, from 11 on
    double xDimensionY;    // y of the x dimension line
    double yDimensionX;    // x of the y dimension line
    XLabelRule xLabel;
    YLabelRule yLabel;
};

// The chart window: the header box shares the plot square's left and width;
// the dividers repeat the window's designed line shapes.
constexpr FrameLayout kWindowFrame{
    .text = kWindowText,
    .headerBox = {kShape1.left, kShape2.top, kShape1.width, kShape2.height},
    .plotBox = kShape1,
    .headerDivider = {{kShape2.left, 720}, {kShape2.left + kShape2.width, 720}},
    .gearPanelDivider = {{4200, kShape2.top}, {4200, kShape2.top + kShape2.height}},
    .fontSize = 6,
    .textLeft = kShape2.left + 120,
    .titleY = 240,
    .frenchTitleY = 480,
    .name = {5100, 360},
    .nameLeft = 4200 + 120,
    .nameRight = kShape1.left + kShape1.width - 120,
    .loadY = 840,
    .load = {3480, 840},
    .loadFrenchY = 1080,
    .pressureY = 1320,
    .pressure = {3480, 1320},
    .pressureFrenchY = 1560,
    .axisTitleCentre = 3420,
    .axisTitleY = {2040, 2280, 8160, 8400},
    .flexibleAxisTitleLeft = {2160, std::nullopt, 1680, 1680},
    .planX0ByDy = {4230, 4200},
    .planX0ByDx = {700, 900},
    .planY0ByDy = {350, 600},
    .planY0ByDx = {870, 720},
    .planWidth = 760,
    .planHeight = 500,
    .tireRadius = {150, 60, 40},
    .xDimensionY = 1000,
    .yDimensionX = 4660,
    .xLabel = windowXLabel,
    .yLabel = windowYLabel,
};

// The printed page, millimetres. The values sit between their English and
// French lines.
constexpr FrameLayout kPageFrame{
    .text = kPageText,
    .headerBox = {25, 20, 150, 50},
    .plotBox = {25, 90, 150, 150},
    .headerDivider = {{25, 35}, {175, 35}},
    .gearPanelDivider = {{115, 20}, {115, 70}},
    .fontSize = 12,
    .textLeft = 27,
    .titleY = 22,
    .frenchTitleY = 28,
    .name = {145, 25},
    .nameLeft = 115 + 2,
    .nameRight = 175 - 2,
    .loadY = 40,
    .load = {95, 42.5},
    .loadFrenchY = 45,
    .pressureY = 55,
    .pressure = {95, 57.5},
    .pressureFrenchY = 60,
    .axisTitleCentre = 100,
    .axisTitleY = {72, 77, 247, 252},
    .flexibleAxisTitleLeft = {},
    .planX0ByDy = {115, 115},
    .planX0ByDx = {22, 30},
    .planY0ByDy = {8.75, 15},
    .planY0ByDx = {37, 35},
    .planWidth = 30,
    .planHeight = 17.5,
    .tireRadius = {4.0, 2.5, 1.8},
    .xDimensionY = 41,
    .yDimensionX = 130,
    .xLabel = pageXLabel,
    .yLabel = pageYLabel,
};

const FrameLayout& frameLayout(Device device) {
    return device == Device::Screen ? kWindowFrame : kPageFrame;
}

struct Titles {
    std::string_view english;
    std::string_view french;
};

Titles chartTitles(ChartKind kind) {
    if (kind == ChartKind::Flexible) {
        return {"Flexible Pavement Design & Evaluation Chart",
                "Abaque de Calcul d'une Chaussée Flexible"};
    }
    return {"Rigid Pavement Design & Evaluation Chart", "Abaque de Calcul d'une Chaussée Rigide"};
}

bool nameFits(const DrawingSurface& surface, const FrameLayout& layout, std::string_view name) {
    const double x = layout.text.centredOn(surface, layout.name.x, name);
    return x >= layout.nameLeft && x + layout.text.drawnWidth(surface, name) <= layout.nameRight;
}

// The aircraft's name as the header shows it: as typed when it fits its
// cell; else its beginning and end with "…" for the middle, as much of both
// as fits (whole UTF-8 characters, one more at the beginning when odd).
// No text of more than kMaxNameCharacters is measured: so many characters
// never fit a cell, and the width of tens of thousands of them overflows the
// font's arithmetic into a small number that would seem to fit.
std::string headerName(const DrawingSurface& surface, const FrameLayout& layout,
                       std::string_view name) {
    std::vector<std::size_t> starts;  // byte offset of each character
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0U) != 0x80U) starts.push_back(i);
    }
    const std::size_t count = starts.size();
    constexpr auto kMeasured = static_cast<std::size_t>(inputbox::kMaxNameCharacters);
    if (count <= kMeasured && nameFits(surface, layout, name)) return std::string(name);
    const auto offset = [&](std::size_t n) { return n < count ? starts[n] : name.size(); };
    const auto shortened = [&](std::size_t kept) {
        const std::size_t tail = kept / 2;
        return std::string(name.substr(0, offset(kept - tail))) + "…" +
               std::string(name.substr(offset(count - tail)));
    };
    // The most characters kept that still fit: wider text for more of them.
    std::size_t fits = 0;
    std::size_t tooMany = std::min(count, kMeasured);
    while (tooMany - fits > 1) {
        const std::size_t kept = fits + (tooMany - fits) / 2;
        (nameFits(surface, layout, shortened(kept)) ? fits : tooMany) = kept;
    }
    return shortened(fits);
}

void drawAxisTitles(DrawingSurface& surface, const FrameLayout& layout, ChartKind kind) {
    constexpr std::string_view kFlexible[4] = {"Subgrade Bearing Strength - S (kN)",
                                               "Force Portante du Sol Support",
                                               "Pavement Equivalent Granular Thickness - t (mm)",
                                               "Epaisseur Granulaire Equivalente d'une Chaussée"};
    constexpr std::string_view kRigid[4] = {
        "Bearing Modulus - K (MPa/m)", "Module de Réaction du Sol Support",
        "Concrete Slab Thickness - h (mm)", "Epaisseur de la Dalle de Beton"};

    const bool flexible = kind == ChartKind::Flexible;
    for (int i = 0; i < 4; ++i) {
        const std::string_view text = flexible ? kFlexible[i] : kRigid[i];
        const std::optional<double> left =
            flexible ? layout.flexibleAxisTitleLeft[i] : std::nullopt;
        const double x =
            left ? *left : layout.text.centredOn(surface, layout.axisTitleCentre, text);
        textAt(surface, x, layout.axisTitleY[i], text);
    }
}

}  // namespace

void openchart(DrawingSurface& surface, Device device) {
    if (device == Device::Screen) {
        surface.setpersistent();
        surface.setbackground(kWhite);
    } else {
        surface.setmillimetres();
    }
    surface.setdrawstyle(PenStyle::Solid);
    surface.setdrawwidth(2);
}

void drawframe(DrawingSurface& surface, Device device) {
    const FrameLayout& layout = frameLayout(device);
    surface.setdrawwidth(2);
    const DesignRect& header = layout.headerBox;
    const DesignRect& plot = layout.plotBox;
    surface.box(header.left, header.top, header.width, header.height);
    surface.box(plot.left, plot.top, plot.width, plot.height);
    surface.setdrawwidth(1);
    for (const Segment& s : {layout.headerDivider, layout.gearPanelDivider})
        surface.line(s.from.x, s.from.y, s.to.x, s.to.y);
}

void drawheader(DrawingSurface& surface, Device device, ChartKind kind,
                const AircraftData& aircraft) {
    const FrameLayout& layout = frameLayout(device);
    const Titles titles = chartTitles(kind);
    const std::string pct = formatNumber(aircraft.PctMainGear, "##0.0");
    const std::string pressure = formatNumber(aircraft.TirePressure, "0.00");
    const std::string_view name = aircraft.AircraftName;
    const double left = layout.textLeft;

    surface.setfontsize(layout.fontSize);
    textAt(surface, left, layout.titleY, titles.english);
    textAt(surface, left, layout.frenchTitleY, titles.french);
    const std::string shown = headerName(surface, layout, name);
    textAt(surface, layout.text.centredOn(surface, layout.name.x, shown), layout.name.y, shown);
    textAt(surface, left, layout.loadY, "% Load on Main Gear");
    textAt(surface, layout.load.x, layout.load.y, pct);
    textAt(surface, left, layout.loadFrenchY, "% Poids sur Atterrisseur Principal");
    textAt(surface, left, layout.pressureY, "Tire Pressure (MPa)");
    textAt(surface, layout.pressure.x, layout.pressure.y, pressure);
    textAt(surface, left, layout.pressureFrenchY, "Pression des Pneus");
    drawAxisTitles(surface, layout, kind);
}

void drawgeardiagram(DrawingSurface& surface, Device device, const AircraftData& aircraft) {
    const FrameLayout& layout = frameLayout(device);
    const std::int16_t n = roundToInt16(aircraft.NumTires, "gear plan tire count");

    // The origin of the tire coordinates always lies within the extents.
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = checkFinite(aircraft.TireX[i], "gear plan extents");
        const double y = checkFinite(aircraft.TireY[i], "gear plan extents");
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
    const double dx = checkFinite(xmin - xmax, "gear plan extents");
    const double dy = checkFinite(ymin - ymax, "gear plan extents");

    const double X0 = layout.planX0ByDy.pick(dy) + layout.planX0ByDx.pick(dx);
    const double Y0 = layout.planY0ByDy.pick(dy) + layout.planY0ByDx.pick(dx);
    // Fewer tires get bigger ellipses; the thresholds read the count as entered.
    const double r = aircraft.NumTires < 7    ? layout.tireRadius[0]
                     : aircraft.NumTires < 11 ? layout.tireRadius[1]
                                              : layout.tireRadius[2];

    double xl = X0;
    double yl = Y0;
    for (int i = 1; i <= n; ++i) {
        double x = X0;
        double y = Y0;
        if (dx != 0) {
            const double scaled =
                checkFinite((xmin - aircraft.TireX[i]) * layout.planWidth, "gear plan x");
            x = checkFinite(X0 + checkedDiv(scaled, dx, "gear plan x"), "gear plan x");
        }
        if (dy != 0) {
            const double scaled =
                checkFinite((ymin - aircraft.TireY[i]) * layout.planHeight, "gear plan y");
            y = checkFinite(Y0 + checkedDiv(scaled, dy, "gear plan y"), "gear plan y");
        }
        surface.ellipse(x, y, r, 0.5);
        xl = x;
        yl = y;
    }

    if (dx != 0) {
        // The dimension ends at the last tire drawn, which is the plan's far
        // edge only when the far tire was entered last.
        surface.line(X0, layout.xDimensionY, xl, layout.xDimensionY);
        const double mid = checkedDiv(X0 + xl, 2, "gear plan x label");
        const Place label = layout.xLabel(surface, mid, dx);
        surface.moveto(label.x, label.y);
        surface.printnumber(std::fabs(dx), false);
        surface.printtext(" mm", true);
    }

    if (dy != 0) {
        surface.line(layout.yDimensionX, Y0, layout.yDimensionX, yl);
        const double ym = checkedDiv(Y0 + yl, 2, "gear plan y label");
        const YDimensionLabel label = layout.yLabel(surface, ym, dy);
        surface.moveto(label.number.x, label.number.y);
        surface.printnumber(std::fabs(dy), true);
        surface.moveto(label.unit.x, label.unit.y);
        surface.printtext("mm", true);
    }
}

}  // namespace pavechart
