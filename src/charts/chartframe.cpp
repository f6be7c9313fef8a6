#include "charts/chartframe.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "charts/chartwindowdesign.h"
#include "charts/numberformat.h"
#include "numeric/checked.h"

namespace pavechart {

namespace {

// The designed line shapes of the chart window that the frame repeats: the
// header divider's y and the gear panel divider's x, in twips.
constexpr double kHeaderDividerY = 720;
constexpr double kGearPanelX = 4200;

// Texts measured in twips become millimetres on paper by this divisor.
constexpr double kTwipsPerMm = kTwipsPerMillimetre;
// The dimension labels of the gear plan convert with this rounded divisor.
constexpr double kLabelTwipsPerMm = 56.6929;

struct Place {
    double x;
    double y;
};

void textAt(DrawingSurface& surface, Place at, std::string_view text) {
    surface.moveto(at.x, at.y);
    surface.printtext(text, true);
}

// Width of a text in millimetres on paper.
double widthMm(const DrawingSurface& surface, std::string_view text) {
    return checkedDiv(surface.textwidth(text), kTwipsPerMm, "text width in mm");
}

// x of a screen text centred on `centre`.
double centredScreen(const DrawingSurface& surface, double centre, std::string_view text) {
    return centre - checkedDiv(surface.textwidth(text), 2, "centred text");
}

// x of a paper text "centred" on `centre`: the paper layout takes off the
// width divided by 1.3, not by 2, which sets it a little left of centre.
double centredPaper(const DrawingSurface& surface, double centre, std::string_view text) {
    return centre - checkedDiv(widthMm(surface, text), 1.3, "centred text");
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

void drawAxisTitles(DrawingSurface& surface, Device device, ChartKind kind) {
    constexpr std::string_view kFlexTop = "Subgrade Bearing Strength - S (kN)";
    constexpr std::string_view kFlexTopFr = "Force Portante du Sol Support";
    constexpr std::string_view kFlexBottom = "Pavement Equivalent Granular Thickness - t (mm)";
    constexpr std::string_view kFlexBottomFr = "Epaisseur Granulaire Equivalente d'une Chaussée";
    constexpr std::string_view kRigidTop = "Bearing Modulus - K (MPa/m)";
    constexpr std::string_view kRigidTopFr = "Module de Réaction du Sol Support";
    constexpr std::string_view kRigidBottom = "Concrete Slab Thickness - h (mm)";
    constexpr std::string_view kRigidBottomFr = "Epaisseur de la Dalle de Beton";

    const bool flexible = kind == ChartKind::Flexible;
    const std::string_view texts[4] = {
        flexible ? kFlexTop : kRigidTop,
        flexible ? kFlexTopFr : kRigidTopFr,
        flexible ? kFlexBottom : kRigidBottom,
        flexible ? kFlexBottomFr : kRigidBottomFr,
    };

    if (device == Device::Paper) {
        const double ys[4] = {72, 77, 247, 252};
        for (int i = 0; i < 4; ++i)
            textAt(surface, {centredPaper(surface, 100, texts[i]), ys[i]}, texts[i]);
        return;
    }
    const double ys[4] = {2040, 2280, 8160, 8400};
    if (flexible) {
        // The flexible chart starts its English titles at fixed places; only
        // the French title of the top axis is centred.
        textAt(surface, {2160, ys[0]}, texts[0]);
        textAt(surface, {centredScreen(surface, 3420, texts[1]), ys[1]}, texts[1]);
        textAt(surface, {1680, ys[2]}, texts[2]);
        textAt(surface, {1680, ys[3]}, texts[3]);
        return;
    }
    for (int i = 0; i < 4; ++i)
        textAt(surface, {centredScreen(surface, 3420, texts[i]), ys[i]}, texts[i]);
}

// The plan's layout on one device.
struct PlanLayout {
    double X0;
    double Y0;
    double Px;  // the gear's extent is stretched to Px by Py
    double Py;
    double r;  // horizontal semi-axis of a tire
};

PlanLayout planLayout(Device device, double numTires, double dx, double dy) {
    PlanLayout p{};
    // Fewer tires get bigger ellipses; the thresholds read the count as entered.
    if (device == Device::Screen) {
        p.X0 = (dy != 0 ? 4230 : 4200) + (dx != 0 ? 700 : 900);
        p.Y0 = (dy != 0 ? 350 : 600) + (dx != 0 ? 870 : 720);
        p.Px = 760;
        p.Py = 500;
        p.r = numTires < 7 ? 150 : numTires < 11 ? 60 : 40;
    } else {
        p.X0 = 115 + (dx != 0 ? 22 : 30);
        p.Y0 = (dy != 0 ? 8.75 : 15) + (dx != 0 ? 37 : 35);
        p.Px = 30;
        p.Py = 17.5;
        p.r = numTires < 7 ? 4.0 : numTires < 11 ? 2.5 : 1.8;
    }
    return p;
}

}  // namespace

void drawframe(DrawingSurface& surface, Device device) {
    surface.setdrawwidth(2);
    if (device == Device::Screen) {
        // The header box shares the plot square's left and width.
        surface.box(kShape1.left, kShape2.top, kShape1.width, kShape2.height);
        surface.box(kShape1.left, kShape1.top, kShape1.width, kShape1.height);
        surface.setdrawwidth(1);
        surface.line(kShape2.left, kHeaderDividerY, kShape2.left + kShape2.width, kHeaderDividerY);
        surface.line(kGearPanelX, kShape2.top, kGearPanelX, kShape2.top + kShape2.height);
    } else {
        surface.box(25, 20, 150, 50);
        surface.box(25, 90, 150, 150);
        surface.setdrawwidth(1);
        surface.line(25, 35, 175, 35);
        surface.line(115, 20, 115, 70);
    }
}

void drawheader(DrawingSurface& surface, Device device, ChartKind kind,
                const AircraftData& aircraft) {
    const Titles titles = chartTitles(kind);
    const std::string pct = formatNumber(aircraft.PctMainGear, "##0.0");
    const std::string pressure = formatNumber(aircraft.TirePressure, "0.00");
    const std::string_view name = aircraft.AircraftName;

    if (device == Device::Screen) {
        surface.setfontsize(6);
        const double left = kShape2.left + 120;
        textAt(surface, {left, 240}, titles.english);
        textAt(surface, {left, 480}, titles.french);
        textAt(surface, {centredScreen(surface, 5100, name), 360}, name);
        textAt(surface, {left, 840}, "% Load on Main Gear");
        textAt(surface, {3480, 840}, pct);
        textAt(surface, {left, 1080}, "% Poids sur Atterrisseur Principal");
        textAt(surface, {left, 1320}, "Tire Pressure (MPa)");
        textAt(surface, {3480, 1320}, pressure);
        textAt(surface, {left, 1560}, "Pression des Pneus");
    } else {
        surface.setfontsize(12);
        textAt(surface, {27, 22}, titles.english);
        textAt(surface, {27, 28}, titles.french);
        textAt(surface, {centredPaper(surface, 145, name), 25}, name);
        textAt(surface, {27, 40}, "% Load on Main Gear");
        // On paper the values sit between their English and French lines.
        textAt(surface, {95, 42.5}, pct);
        textAt(surface, {27, 45}, "% Poids sur Atterrisseur Principal");
        textAt(surface, {27, 55}, "Tire Pressure (MPa)");
        textAt(surface, {95, 57.5}, pressure);
        textAt(surface, {27, 60}, "Pression des Pneus");
    }
    drawAxisTitles(surface, device, kind);
}

void drawgeardiagram(DrawingSurface& surface, Device device, const AircraftData& aircraft) {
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

    const PlanLayout p = planLayout(device, aircraft.NumTires, dx, dy);

    double xl = p.X0;
    double yl = p.Y0;
    for (int i = 1; i <= n; ++i) {
        double x = p.X0;
        double y = p.Y0;
        if (dx != 0) {
            const double scaled = checkFinite((xmin - aircraft.TireX[i]) * p.Px, "gear plan x");
            x = checkFinite(p.X0 + checkedDiv(scaled, dx, "gear plan x"), "gear plan x");
        }
        if (dy != 0) {
            const double scaled = checkFinite((ymin - aircraft.TireY[i]) * p.Py, "gear plan y");
            y = checkFinite(p.Y0 + checkedDiv(scaled, dy, "gear plan y"), "gear plan y");
        }
        surface.ellipse(x, y, p.r, 0.5);
        xl = x;
        yl = y;
    }

    const bool screen = device == Device::Screen;
    if (dx != 0) {
        // The dimension ends at the last tire drawn, which is the plan's far
        // edge only when the far tire was entered last.
        const double yd = screen ? 1000 : 41;
        surface.line(p.X0, yd, xl, yd);
        const double mid = checkedDiv(p.X0 + xl, 2, "gear plan x label");
        double labelX = 0;
        double labelY = 0;
        if (screen) {
            // The screen measures the signed value, minus sign included.
            const double w = surface.textwidth(plainDecimal(dx)) + surface.textwidth(" mm");
            labelX = mid - checkedDiv(w, 2, "gear plan x label") - 60;
            labelY = 800;
        } else {
            const double w =
                surface.textwidth(plainDecimal(std::fabs(dx))) + surface.textwidth(" mm");
            labelX = mid - checkedDiv(checkedDiv(w, kLabelTwipsPerMm, "gear plan x label"), 1.1,
                                      "gear plan x label");
            labelY = 36;
        }
        surface.moveto(labelX, labelY);
        surface.printnumber(std::fabs(dx), false);
        surface.printtext(" mm", true);
    }

    if (dy != 0) {
        const double xd = screen ? 4660 : 130;
        surface.line(xd, p.Y0, xd, yl);
        const double ym = checkedDiv(p.Y0 + yl, 2, "gear plan y label");
        const std::string dyText = plainDecimal(dy);
        Place number{};
        Place unit{};
        if (screen) {
            const double w = surface.textwidth(dyText) + surface.textwidth(" ");
            const double halfHeight =
                checkedDiv(surface.textheight(dyText), 2, "gear plan y label");
            number = {4430 - checkedDiv(w, 2, "gear plan y label"), ym - halfHeight - 60};
            unit = {4430 - checkedDiv(surface.textwidth("mm"), 2, "gear plan y label"),
                    ym + halfHeight - 60};
        } else {
            const double numberWidth =
                checkedDiv(surface.textwidth(dyText), 1.3, "gear plan y label");
            const double unitWidth = checkedDiv(surface.textwidth("mm"), 1.3, "gear plan y label");
            number = {122.5 - checkedDiv(numberWidth, kLabelTwipsPerMm, "gear plan y label"),
                      ym - 5};
            unit = {122.5 - checkedDiv(unitWidth, kLabelTwipsPerMm, "gear plan y label"), ym};
        }
        surface.moveto(number.x, number.y);
        surface.printnumber(std::fabs(dy), true);
        surface.moveto(unit.x, unit.y);
        surface.printtext("mm", true);
    }
}

}  // namespace pavechart
