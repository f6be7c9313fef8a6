#include "charts/rigid/rigidchart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../../aircraft/aircrafttexts.h"
#include "../fixedtextmetrics.h"
#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/numberformat.h"
#include "charts/recordingsurface.h"
#include "charts/rigid/rigidchartcalc.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using testing::aircraftTexts;

// A twin-tandem main gear, 70 by 145 cm, carrying 47.5 % of the weight.
InputTexts twinTandem(const char* name, const char* maxWeight, const char* minWeight) {
    return aircraftTexts(name, maxWeight, minWeight, "47.5", "1.3", "4",
                         {{"0", "0"}, {"70", "0"}, {"0", "145"}, {"70", "145"}});
}

using ChartFunction = void (*)(DrawingSurface&, AircraftData&, const InputTexts&);

// What the two layouts state about themselves.
struct Layout {
    const char* name;
    ChartFunction draw;
    double left, top, side;  // plot square
    double traceStep;
    int curveWidth;      // curves, diagonal and weight lines
    PenStyle pathStyle;  // example reading path
    double pathX;
    double labelFont;  // weight labels from 1000 kN on
    double titleFont;  // weight title
    double topScaleY;  // scale labels
    double bottomScaleY;
    double scaleCentre1;  // x of the first scale label's centre
    double scaleSpacing;  // between scale label centres
    double firstWeightLabelX;
    bool paper;
};

const Layout kScreen{.name = "screen",
                     .draw = [](DrawingSurface& s, AircraftData& a,
                                const InputTexts& t) { rigidchart(s, Device::Screen, a, t); },
                     .left = 840,
                     .top = 2760,
                     .side = 5175,
                     .traceStep = 1,
                     .curveWidth = 1,
                     .pathStyle = PenStyle::Dot,
                     .pathX = 3085,
                     .labelFont = 7,
                     .titleFont = 8,
                     .topScaleY = 2510,
                     .bottomScaleY = 7985,
                     .scaleCentre1 = 840,
                     .scaleSpacing = 690,
                     .firstWeightLabelX = 5659,
                     .paper = false};
const Layout kPaper{.name = "paper",
                    .draw = [](DrawingSurface& s, AircraftData& a,
                               const InputTexts& t) { rigidchart(s, Device::Paper, a, t); },
                    .left = 25,
                    .top = 90,
                    .side = 150,
                    .traceStep = 0.1,
                    .curveWidth = 2,
                    .pathStyle = PenStyle::Dash,
                    .pathX = 90,
                    .labelFont = 10,
                    .titleFont = 12,
                    .topScaleY = 85,
                    .bottomScaleY = 240,
                    .scaleCentre1 = 25,
                    .scaleSpacing = 20,
                    .firstWeightLabelX = 164.6875,
                    .paper = true};

// x of a text w twips wide centred on c: half its width on screen, its
// width in mm over 1.3 on paper.
double centred(const Layout& l, double c, double w) {
    return l.paper ? c - (w / (1440 / 2.54 / 10)) / 1.3 : c - w / 2;
}

// FixedTextMetrics measure at the input window's 8 points: 60 twips a
// character, 195 a line.
double tw(std::string_view text) {
    return 60.0 * static_cast<double>(FixedTextMetrics::codePoints(text));
}
constexpr double kTh = 195;

struct Drawn {
    std::vector<SurfaceOp> ops;
    AircraftData aircraft;
    std::optional<RunTimeFailure> failure;
};

Drawn draw(const Layout& l, const InputTexts& texts,
           const TextMetrics& metrics = FixedTextMetrics()) {
    RecordingSurface surface(metrics);
    Drawn d;
    try {
        l.draw(surface, d.aircraft, texts);
    } catch (const RunTimeFailure& e) {
        d.failure = e;
    }
    d.ops = surface.ops();
    return d;
}

// The scales the chart computes for an aircraft, to know its bottom labels.
RigidChartData scalesOf(const InputTexts& texts) {
    AircraftData a;
    getinputs(a, texts);
    loadlevels(a);
    return rigidchartcalc(a);
}

// An operation as the order tests compare it: state settings with their
// value, grey lines as "grid", white boxes as "whitebox", texts with their text,
// and a run of linetos as one "lineto*".
std::vector<std::string> describe(const std::vector<SurfaceOp>& ops, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < ops.size(); ++i) {
        const SurfaceOp& op = ops[i];
        std::string d(opName(op.kind));
        if (op.kind == SurfaceOpKind::SetDrawWidth) d += " " + std::to_string(op.width);
        if (op.kind == SurfaceOpKind::SetDrawStyle)
            d += " " + std::to_string(static_cast<int>(op.style));
        if (op.kind == SurfaceOpKind::SetFontSize) d += " " + plainDecimal(op.size);
        if (op.kind == SurfaceOpKind::Line && op.colour == kGrey) d = "grid";
        if (op.kind == SurfaceOpKind::FillBox)
            d = op.colour == kWhite ? "whitebox" : "fillbox (not white)";
        if (op.kind == SurfaceOpKind::PrintText) d = "text " + op.text;
        if (op.kind == SurfaceOpKind::LineTo) {
            if (!out.empty() && out.back() == "lineto*") continue;
            d = "lineto*";
        }
        out.push_back(d);
    }
    return out;
}

std::size_t firstGrid(const std::vector<SurfaceOp>& ops) {
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == SurfaceOpKind::Line && ops[i].colour == kGrey) return i;
    }
    return ops.size();
}

std::string digits(double v) {
    return formatNumber(v, "###0");
}

// The sequence from the grid on, as the layouts lay it down.
std::vector<std::string> expectedPlot(const Layout& l, const RigidChartData& data, int lines,
                                      const std::vector<std::string>& labels, bool heavy) {
    std::vector<std::string> e;
    const auto add = [&](std::initializer_list<std::string> items) { e.insert(e.end(), items); };
    for (int i = 0; i < 28; ++i)
        add({"grid"});
    for (int j = 1; j <= 8; ++j)
        add({"moveto", "text " + digits(10 + 20 * (j - 1))});
    for (int j = 1; j <= 8; ++j) {
        add({"moveto", "text " + digits(data.ThicknessMin + (2 * j - 2) * data.ThicknessStep)});
    }
    const std::string width = "setdrawwidth " + std::to_string(l.curveWidth);
    add({width, "setdrawstyle 0"});
    for (int s = 1; s <= 4; ++s)
        add({"moveto", "lineto*"});
    add({width, "moveto", "lineto*"});
    for (int i = 0; i < lines; ++i)
        add({"line"});
    add({"setdrawwidth 1", "setdrawstyle " + std::to_string(static_cast<int>(l.pathStyle)),
         "moveto", "lineto*"});
    if (l.paper) add({"setdrawstyle 0", "setdrawwidth 1"});
    if (heavy) add({"setfontsize " + plainDecimal(l.labelFont)});
    for (const std::string& label : labels)
        add({"whitebox", "moveto", "text " + label});
    add({"setfontsize " + plainDecimal(l.titleFont), "whitebox", "moveto",
         "text Operating Weight (kN)"});
    add({"setdrawstyle 0", "setdrawwidth 1", "whitebox", "moveto", "text Overload Ratio"});
    const char* ratios[4] = {"1.00", "1.25", "1.50", "2.00"};
    const char* strengths[4] = {"(2.75 MPa)", "(3.50 MPa)", "(4.10 MPa)", "(5.50 MPa)"};
    for (int s = 0; s < 4; ++s) {
        add({"whitebox", "moveto", std::string("text ") + ratios[s], "whitebox", "moveto",
             std::string("text ") + strengths[s]});
    }
    add({l.paper ? "enddoc" : "show"});
    return e;
}

// ------------------------------------------------------ order of drawing

struct OrderCase {
    const char* name;
    const char* maxWeight;
    const char* minWeight;
    int lines;
    std::vector<std::string> labels;
    bool heavy;
};
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class RigidChartOrder : public ::testing::TestWithParam<std::tuple<const Layout*, OrderCase>> {};

TEST_P(RigidChartOrder, DrawsThePlotInItsOrder) {
    const Layout& l = *std::get<0>(GetParam());
    const OrderCase& c = std::get<1>(GetParam());
    const InputTexts texts = twinTandem("Twin", c.maxWeight, c.minWeight);
    const Drawn d = draw(l, texts);
    ASSERT_FALSE(d.failure.has_value()) << d.failure->detail();

    EXPECT_EQ(describe(d.ops, firstGrid(d.ops)),
              expectedPlot(l, scalesOf(texts), c.lines, c.labels, c.heavy));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidChartOrder,
    ::testing::Combine(
        ::testing::Values(&kScreen, &kPaper),
        ::testing::Values(
            // Weights 800 .. 400: a gap of 100 kN, every level drawn.
            OrderCase{"gap_100", "800", "400", 4, {"800", "700", "600", "500", "400"}, false},
            // 300, 280, 260, 240, 220: a gap of 20, levels 3 and 5 only.
            OrderCase{"gap_20", "300", "220", 2, {"300", "260", "220"}, false},
            // 300, 297.5, 295, 292.5, 290: a gap of 2.5, no weight line nor label.
            OrderCase{"gap_2_5", "300", "290", 0, {}, false},
            // 1035, 1025, 1015, 1005, 1000: four-digit weights, gap 5.
            OrderCase{"minimum_1000", "1035", "1000", 2, {"1035", "1015", "1000"}, true},
            // 1030, 1020, 1010, 1000, 995: just below 1000.
            OrderCase{"minimum_995", "1030", "995", 2, {"1030", "1010", "995"}, false})),
    [](const auto& row) {
        return std::string(std::get<0>(row.param)->name) + "_" + std::get<1>(row.param).name;
    });

struct HeadCase {
    const Layout* layout;
    std::vector<std::string> head;
};
void PrintTo(const HeadCase& c, std::ostream* os) {
    *os << c.layout->name;
}

class RigidChartHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(RigidChartHead, PreparesTheSurfaceThenFrameHeaderAndGear) {
    const HeadCase& c = GetParam();
    const Drawn d = draw(*c.layout, twinTandem("Twin", "800", "400"));
    ASSERT_FALSE(d.failure.has_value());
    const std::vector<std::string> all = describe(d.ops, 0);
    ASSERT_GE(all.size(), c.head.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(c.head.size())),
              c.head);

    // The rigid chart's titles, then the four tires of the gear plan, all
    // before the grid.
    const std::size_t grid = firstGrid(d.ops);
    std::vector<std::string> texts;
    int tires = 0;
    for (std::size_t i = 0; i < grid; ++i) {
        if (d.ops[i].kind == SurfaceOpKind::PrintText) texts.push_back(d.ops[i].text);
        if (d.ops[i].kind == SurfaceOpKind::Ellipse) ++tires;
    }
    EXPECT_EQ(tires, 4);
    for (const char* title :
         {"Rigid Pavement Design & Evaluation Chart", "Abaque de Calcul d'une Chaussée Rigide",
          "Bearing Modulus - K (MPa/m)", "Module de Réaction du Sol Support",
          "Concrete Slab Thickness - h (mm)", "Epaisseur de la Dalle de Beton"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
    }
    // Nothing of the plot before the frame: the show or enddoc comes last only.
    EXPECT_EQ(std::count(all.begin(), all.end(), c.layout->paper ? "enddoc" : "show"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), c.layout->paper ? "show" : "enddoc"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidChartHead,
                         ::testing::Values(HeadCase{&kScreen,
                                                    {"setpersistent", "setbackground",
                                                     "setdrawstyle 0", "setdrawwidth 2"}},
                                           HeadCase{&kPaper,
                                                    {"setfontsize 12", "setmillimetres",
                                                     "setdrawstyle 0", "setdrawwidth 2"}}),
                         [](const auto& row) { return std::string(row.param.layout->name); });

// ------------------------------------------------------------ positions

class RigidChartLayout : public ::testing::TestWithParam<const Layout*> {};

TEST_P(RigidChartLayout, PlacesScalesGridAndCurvesOnItsFrame) {
    const Layout& l = *GetParam();
    const InputTexts texts = twinTandem("Twin", "800", "400");
    const Drawn d = draw(l, texts);
    ASSERT_FALSE(d.failure.has_value());
    const RigidChartData data = scalesOf(texts);
    const std::size_t grid = firstGrid(d.ops);
    const double right = l.left + l.side;
    const double bottom = l.top + l.side;
    const double division = l.side / 15;

    // 14 inner lines each way, vertical first.
    for (int i = 1; i <= 14; ++i) {
        const SurfaceOp& v = d.ops[grid + 2 * (i - 1)];
        const SurfaceOp& h = d.ops[grid + 2 * (i - 1) + 1];
        EXPECT_EQ(v.x1, l.left + division * i);
        EXPECT_EQ(v.x2, v.x1);
        EXPECT_EQ(v.y1, l.top);
        EXPECT_EQ(v.y2, bottom);
        EXPECT_EQ(h.y1, l.top + division * i);
        EXPECT_EQ(h.y2, h.y1);
        EXPECT_EQ(h.x1, l.left);
        EXPECT_EQ(h.x2, right);
        EXPECT_EQ(v.width, 1);
        EXPECT_EQ(v.style, PenStyle::Solid);
    }

    // Scale labels centred on every second grid line, measured without
    // their pattern.
    std::size_t at = grid + 28;
    for (int row = 0; row < 2; ++row) {
        for (int j = 1; j <= 8; ++j, at += 2) {
            const double v =
                row == 0 ? 10 + 20 * (j - 1) : data.ThicknessMin + (2 * j - 2) * data.ThicknessStep;
            const double c = l.scaleCentre1 + l.scaleSpacing * (j - 1);
            EXPECT_NEAR(d.ops[at].x, centred(l, c, tw(plainDecimal(v))), 1e-9) << v;
            EXPECT_EQ(d.ops[at].y, row == 0 ? l.topScaleY : l.bottomScaleY);
            EXPECT_EQ(d.ops[at + 1].endline, true);
        }
    }

    // The four curves: one lineto per trace step, inside the plot, at the
    // curve width. Each starts on the left or the top edge, its first traced
    // point right there: a curve entering through the top edge does not drop
    // from it.
    at += 2;
    int topEntries = 0;
    for (int s = 1; s <= 4; ++s) {
        ASSERT_EQ(d.ops[at].kind, SurfaceOpKind::MoveTo);
        const SurfaceOp& start = d.ops[at];
        EXPECT_TRUE(start.x == l.left || start.y == l.top) << s;
        topEntries += start.y == l.top && start.x > l.left;
        ++at;
        ASSERT_EQ(d.ops[at].kind, SurfaceOpKind::LineTo);
        EXPECT_EQ(d.ops[at].x, start.x) << s;
        EXPECT_NEAR(d.ops[at].y, start.y, 1e-9 * l.side) << s;
        int points = 0;
        for (; at < d.ops.size() && d.ops[at].kind == SurfaceOpKind::LineTo; ++at, ++points) {
            const SurfaceOp& p = d.ops[at];
            EXPECT_LE(p.x, right);
            // The screen tests the bottom edge in single precision.
            EXPECT_LE(p.y, bottom + (l.paper ? 0 : 1e-3));
            EXPECT_EQ(p.width, l.curveWidth);
            if (points > 0) {
                EXPECT_NEAR(p.x - p.beforeX, l.traceStep, 1e-9);
            }
        }
        EXPECT_GT(points, 100);
    }
    EXPECT_GT(topEntries, 0) << "this aircraft's 2.75 MPa curve enters through the top edge";

    // The diagonal.
    ++at;
    EXPECT_EQ(d.ops[at].kind, SurfaceOpKind::MoveTo);
    EXPECT_EQ(d.ops[at].x, right);
    EXPECT_EQ(d.ops[at].y, l.top);
    EXPECT_EQ(d.ops[at + 1].x, l.left);
    EXPECT_EQ(d.ops[at + 1].y, bottom);
    EXPECT_EQ(d.ops[at + 1].width, l.curveWidth);

    // The example path from pathX on the top edge, broken, down to the bottom.
    at += 2 + 4 + 2;
    ASSERT_EQ(d.ops[at].kind, SurfaceOpKind::MoveTo);
    EXPECT_EQ(d.ops[at].x, l.pathX);
    EXPECT_EQ(d.ops[at].y, l.top);
    EXPECT_EQ(d.ops[at + 1].x, l.pathX);
    EXPECT_EQ(d.ops[at + 1].style, l.pathStyle);
    EXPECT_EQ(d.ops[at + 3].y, bottom);
    // The turn lies on the diagonal.
    EXPECT_NEAR(d.ops[at + 2].x + d.ops[at + 2].y, right + l.top, 1e-9);
}

// Each weight label is centred on the crossing of its line with the label
// line; the maximum weight's on the diagonal.
TEST_P(RigidChartLayout, WeightLabelsSitOnTheirLines) {
    const Layout& l = *GetParam();
    const Drawn d = draw(l, twinTandem("Twin", "800", "400"));
    ASSERT_FALSE(d.failure.has_value());
    const double labelLine = l.paper ? 100.31 : 3116;

    std::vector<double> crossings = {l.firstWeightLabelX};
    for (std::size_t i = firstGrid(d.ops); i < d.ops.size(); ++i) {
        const SurfaceOp& op = d.ops[i];
        if (op.kind != SurfaceOpKind::Line || op.colour != kBlack) continue;
        crossings.push_back(op.x1 + (labelLine - op.y1) * (op.x2 - op.x1) / (op.y2 - op.y1));
    }
    ASSERT_EQ(crossings.size(), 5u);

    // The white boxes on the label line.
    const double boxY = l.paper ? 98 : 3066;
    std::vector<SurfaceOp> labels;
    for (std::size_t i = 0; i + 2 < d.ops.size(); ++i) {
        if (d.ops[i].kind == SurfaceOpKind::FillBox && d.ops[i].y == boxY) {
            labels.push_back(d.ops[i + 1]);
        }
    }
    ASSERT_EQ(labels.size(), 5u);
    const char* weights[5] = {"800", "700", "600", "500", "400"};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_NEAR(labels[j].x, centred(l, crossings[j], tw(weights[j])), 1e-6) << weights[j];
    }
}

void PrintTo(const Layout* l, std::ostream* os) {
    *os << l->name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidChartLayout, ::testing::Values(&kScreen, &kPaper),
                         [](const auto& row) { return std::string(row.param->name); });

// ------------------------------------------------------- weight labels

struct LabelCase {
    const char* name;
    const Layout* layout;
    const char* minWeight;  // with 1035 or 1030 kN at the top: a gap of 5
    const char* maxWeight;
    const char* firstLabel;
    double fontSize;  // in force for the labels
    double boxX;      // relative to the label's x
    double boxY, boxW, boxH;
    double textY;
};
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class WeightLabelSize : public ::testing::TestWithParam<LabelCase> {};

TEST_P(WeightLabelSize, FromOneThousandKilonewtons) {
    const LabelCase& c = GetParam();
    const Layout& l = *c.layout;
    const Drawn d = draw(l, twinTandem("Heavy", c.maxWeight, c.minWeight));
    ASSERT_FALSE(d.failure.has_value());

    // The first weight label: the maximum weight on the diagonal.
    std::size_t at = 0;
    for (std::size_t i = 0; i + 2 < d.ops.size(); ++i) {
        if (d.ops[i].kind == SurfaceOpKind::FillBox && d.ops[i + 2].text == c.firstLabel) {
            at = i;
            break;
        }
    }
    ASSERT_NE(at, 0u);
    const SurfaceOp& box = d.ops[at];
    EXPECT_NEAR(box.x, l.firstWeightLabelX + c.boxX, 1e-9);
    EXPECT_EQ(box.y, c.boxY);
    EXPECT_EQ(box.w, c.boxW);
    EXPECT_EQ(box.h, c.boxH);
    const SurfaceOp& move = d.ops[at + 1];
    EXPECT_NEAR(move.x, centred(l, l.firstWeightLabelX, tw(c.firstLabel)), 1e-9);
    EXPECT_NEAR(move.y, c.textY, 1e-9);

    // The font size the label is printed at: the last setting before it.
    double font = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (d.ops[i].kind == SurfaceOpKind::SetFontSize) font = d.ops[i].size;
    }
    EXPECT_EQ(font, c.fontSize);
}

constexpr double kMm = 1440 / 2.54 / 10;

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightLabelSize,
    ::testing::Values(LabelCase{"screen_1000", &kScreen, "1000", "1035", "1035", 7, -200, 3066, 300,
                                225, 3216 - kTh / 2},
                      LabelCase{"screen_995", &kScreen, "995", "1030", "1030", 6, -300, 3066, 550,
                                250, 3216 - kTh / 2},
                      LabelCase{"paper_1000", &kPaper, "1000", "1035", "1035", 10, -6, 98, 10, 6.5,
                                101.3 - (kTh / kMm) / 1.3},
                      LabelCase{"paper_995", &kPaper, "995", "1030", "1030", 12, -6, 98, 10, 6.5,
                                101.3 - (kTh / kMm) / 1.3}),
    [](const auto& row) { return std::string(row.param.name); });

// ------------------------------------------------------ weight title

struct TitleCase {
    const char* name;
    const Layout* layout;
    const char* maxWeight;
    const char* minWeight;
    double boxDx, boxY, boxW, boxH, textY;
};
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class WeightTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WeightTitle, CentredBetweenTheFirstAndLastLabel) {
    const TitleCase& c = GetParam();
    const Layout& l = *c.layout;
    const Drawn d = draw(l, twinTandem("Twin", c.maxWeight, c.minWeight));
    ASSERT_FALSE(d.failure.has_value());
    const double labelLine = l.paper ? 100.31 : 3116;

    // The minimum weight's line is the last weight line; without one its
    // label counts as x = 0.
    double last = 0;
    for (std::size_t i = firstGrid(d.ops); i < d.ops.size(); ++i) {
        const SurfaceOp& op = d.ops[i];
        if (op.kind == SurfaceOpKind::Line && op.colour == kBlack) {
            last = op.x1 + (labelLine - op.y1) * (op.x2 - op.x1) / (op.y2 - op.y1);
        }
    }
    std::size_t at = 0;
    for (std::size_t i = 2; i < d.ops.size(); ++i) {
        if (d.ops[i].text == "Operating Weight (kN)") at = i - 2;
    }
    ASSERT_NE(at, 0u);
    const double x = centred(l, (last + l.firstWeightLabelX) / 2, tw("Operating Weight (kN)"));
    EXPECT_NEAR(d.ops[at].x, x + c.boxDx, 1e-6);
    EXPECT_EQ(d.ops[at].y, c.boxY);
    EXPECT_EQ(d.ops[at].w, c.boxW);
    EXPECT_EQ(d.ops[at].h, c.boxH);
    EXPECT_NEAR(d.ops[at + 1].x, x, 1e-6);
    EXPECT_EQ(d.ops[at + 1].y, c.textY);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightTitle,
                         ::testing::Values(TitleCase{"screen_gap_20", &kScreen, "300", "220", -70,
                                                     3300, 1750, 250, 3350},
                                           TitleCase{"paper_gap_20", &kPaper, "300", "220", -3, 104,
                                                     50, 6.5, 105},
                                           TitleCase{"screen_gap_100", &kScreen, "800", "400", -70,
                                                     3300, 1750, 250, 3350}),
                         [](const auto& row) { return std::string(row.param.name); });

// The page's title box keeps its 50 mm while the title, printed at 12 points
// (1.5 times its measured width), fits with 3 mm to spare on either side;
// a wider title widens it. The window's box stays 1750 twips.
TEST(WeightTitle, APrintedTitleWiderThanItsBoxWidensIt) {
    struct Row {
        const Layout* layout;
        double charWidth;
        double boxW;
    };
    const double wideMm = 21 * 90 / kMm * 1.5;  // 50.0 mm drawn
    for (const Row& row :
         {Row{&kPaper, 60, 50}, Row{&kPaper, 90, 3 + wideMm + 3}, Row{&kScreen, 90, 1750}}) {
        const Drawn d =
            draw(*row.layout, twinTandem("Twin", "300", "220"), FixedTextMetrics(row.charWidth));
        ASSERT_FALSE(d.failure.has_value());
        std::size_t at = 0;
        for (std::size_t i = 2; i < d.ops.size(); ++i) {
            if (d.ops[i].text == "Operating Weight (kN)") at = i - 2;
        }
        ASSERT_NE(at, 0u);
        EXPECT_EQ(d.ops[at].kind, SurfaceOpKind::FillBox);
        EXPECT_NEAR(d.ops[at].w, row.boxW, 1e-9) << row.layout->name << " " << row.charWidth;
        EXPECT_NEAR(d.ops[at].x, d.ops[at + 1].x - (row.layout->paper ? 3 : 70), 1e-9);
    }
}

TEST(WeightTitle, WithoutLabelsSitsHalfwayToTheFirstLabel) {
    // Independent of any line: 5659 / 2 - 21 characters * 60 / 2.
    const Drawn screen = draw(kScreen, twinTandem("Twin", "300", "290"));
    const Drawn paper = draw(kPaper, twinTandem("Twin", "300", "290"));
    double screenX = -1;
    double paperX = -1;
    for (const SurfaceOp& op : screen.ops) {
        if (op.kind == SurfaceOpKind::MoveTo && op.y == 3350) screenX = op.x;
    }
    for (const SurfaceOp& op : paper.ops) {
        if (op.kind == SurfaceOpKind::MoveTo && op.y == 105) paperX = op.x;
    }
    EXPECT_EQ(screenX, 2199.5);
    EXPECT_NEAR(paperX, 82.34375 - (1260 / kMm) / 1.3, 1e-9);
}

// ---------------------------------------------------- overload labels

TEST_P(RigidChartLayout, RatioLabelsSitOnTheCurvesAt140) {
    const Layout& l = *GetParam();
    const Drawn d = draw(l, twinTandem("Twin", "800", "400"));
    ASSERT_FALSE(d.failure.has_value());

    // Height of each traced curve where K = 140, at x = left + 130 / (150 / side).
    const double x140 = l.left + 130 * l.side / 150;
    std::vector<double> curveY;
    for (std::size_t i = 1; i < d.ops.size(); ++i) {
        const SurfaceOp& p = d.ops[i];
        if (p.kind == SurfaceOpKind::LineTo && p.width == l.curveWidth && p.beforeX < x140 - 1e-9 &&
            p.x >= x140 - 1e-9 && p.x - p.beforeX < l.traceStep * 1.5) {
            curveY.push_back(p.beforeY +
                             (x140 - p.beforeX) * (p.y - p.beforeY) / (p.x - p.beforeX));
        }
    }
    ASSERT_EQ(curveY.size(), 4u);

    const std::string ratios[4] = {"1.00", "1.25", "1.50", "2.00"};
    const std::string strengths[4] = {"(2.75 MPa)", "(3.50 MPa)", "(4.10 MPa)", "(5.50 MPa)"};
    // Offsets above the anchor: box, text of the ratio; box, text of the strength.
    const double screen[4] = {380, 350, 180, 150};
    const double paper[4] = {10, 9, 4, 3};
    const double* dy = l.paper ? paper : screen;
    const double tolerance = l.paper ? 1e-3 : 0.05;
    for (int s = 0; s < 4; ++s) {
        std::size_t at = 0;
        for (std::size_t i = 2; i < d.ops.size(); ++i) {
            if (d.ops[i].kind == SurfaceOpKind::PrintText && d.ops[i].text == ratios[s]) at = i - 2;
        }
        ASSERT_NE(at, 0u);
        EXPECT_NEAR(d.ops[at].y, curveY[s] - dy[0], tolerance);
        EXPECT_EQ(d.ops[at].x, l.paper ? 150 : 4975);
        EXPECT_NEAR(d.ops[at + 1].y, curveY[s] - dy[1], tolerance);
        EXPECT_NEAR(d.ops[at + 1].x, centred(l, l.paper ? 155 : 5250, tw(ratios[s])), 1e-9);
        EXPECT_EQ(d.ops[at + 5].text, strengths[s]);
        EXPECT_NEAR(d.ops[at + 3].y, curveY[s] - dy[2], tolerance);
        EXPECT_EQ(d.ops[at + 3].x, l.paper ? 143 : 4800);
        EXPECT_NEAR(d.ops[at + 4].y, curveY[s] - dy[3], tolerance);
        EXPECT_NEAR(d.ops[at + 4].x, centred(l, l.paper ? 155 : 5250, tw(strengths[s])), 1e-9);
        EXPECT_EQ(d.ops[at].style, PenStyle::Solid);
    }
}

// ------------------------------------------------------------ failures

struct FailureCase {
    const char* name;
    const Layout* layout;
    InputTexts texts;
    int tiresDrawn;  // -1: nothing drawn at all
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class RigidChartFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RigidChartFailure, StopsWhereItFails) {
    const FailureCase& c = GetParam();
    const Drawn d = draw(*c.layout, c.texts);
    ASSERT_TRUE(d.failure.has_value());
    if (c.tiresDrawn < 0) {
        EXPECT_TRUE(d.ops.empty());
        return;
    }
    // Frame, header and gear plan, then nothing: no grid, no show, no enddoc.
    int tires = 0;
    for (const SurfaceOp& op : d.ops) {
        if (op.kind == SurfaceOpKind::Ellipse) ++tires;
        EXPECT_NE(op.colour, kGrey);
        EXPECT_NE(op.kind, SurfaceOpKind::Show);
        EXPECT_NE(op.kind, SurfaceOpKind::EndDoc);
    }
    EXPECT_EQ(tires, c.tiresDrawn);
    // The one tire, at the centre of the plan, is the last thing drawn.
    EXPECT_EQ(d.ops.back().kind, SurfaceOpKind::Ellipse);
}

// One tire carrying 95 % of 2000 kN needs more than 800 mm of slab on K = 10.
InputTexts tooHeavy() {
    return aircraftTexts("Heavy", "2000", "1500", "95", "1.5", "1", {{"0", "0"}});
}
InputTexts noTires() {
    return aircraftTexts("None", "300", "200", "95", "1.5", "0", {});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidChartFailure,
    ::testing::Values(FailureCase{"screen_no_tires", &kScreen, noTires(), -1},
                      FailureCase{"paper_no_tires", &kPaper, noTires(), -1},
                      FailureCase{"screen_slab_over_800", &kScreen, tooHeavy(), 1},
                      FailureCase{"paper_slab_over_800", &kPaper, tooHeavy(), 1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pavechart
