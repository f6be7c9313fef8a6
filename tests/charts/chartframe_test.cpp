/*
 * Checks the drawing of a chart's frame, header and gear plan operation by operation, on a
 * RecordingSurface measured by FixedTextMetrics. Each recorded SurfaceOp is reduced to an Expected
 * holding its display-list name, up to four numbers, a text and an end-of-line flag. expectOps
 * compares the recording in order with a list built from one-letter builders, matching numbers
 * within 1e-6. Parameterised cases cover screen layouts in twips and paper layouts in millimetres,
 * header value formats, shortening of long names and gear plan scaling and dimensions. Others
 * cover inputs that must throw RunTimeFailure before anything is drawn, and a last test draws all
 * three on one surface so pen width and font carry over.
 */
#include "charts/chartframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "charts/recordingsurface.h"
#include "fixedtextmetrics.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// FixedTextMetrics measure 60 twips a character and 195 twips a line at the
// input font's 8 points; paper texts are converted by 1440 / 2.54 / 10.
constexpr double kMm = 1440 / 2.54 / 10;

// An operation reduced to what a layout decides: its name in the display list, up to four numbers
// and a text.
struct Expected {
    // Used when the expected list is empty, so the count failure message still has an operation to
    // print.
    Expected() = default;
    Expected(std::string name, std::vector<double> values, std::string printed = "",
             bool withEndline = false)
        : op(std::move(name)),
          numbers(std::move(values)),
          text(std::move(printed)),
          endline(withEndline) {}

    std::string op;
    std::vector<double> numbers;
    std::string text;
    bool endline = false;
};

// Lets gtest print an operation in failure messages as, for example, line(840, 720, 6015, 720) or
// printtext( "mm" endline).
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    os << e.op << '(';
    for (std::size_t i = 0; i < e.numbers.size(); ++i)
        os << (i ? ", " : "") << e.numbers[i];
    if (!e.text.empty()) os << " \"" << e.text << '"';
    if (e.endline) os << " endline";
    return os << ')';
}

// Keeps only the fields that matter for each kind, in a fixed order. Kinds not listed, such as the
// page end or Show, reduce to their name alone, so only their presence and place in the order are
// compared.
Expected reduce(const SurfaceOp& o) {
    const std::string name(opName(o.kind));
    if (o.kind == SurfaceOpKind::MoveTo || o.kind == SurfaceOpKind::LineTo)
        return {name, {o.x, o.y}};
    if (o.kind == SurfaceOpKind::Line) return {name, {o.x1, o.y1, o.x2, o.y2}};
    if (o.kind == SurfaceOpKind::Box || o.kind == SurfaceOpKind::FillBox)
        return {name, {o.x, o.y, o.w, o.h}};
    if (o.kind == SurfaceOpKind::Ellipse) return {name, {o.x, o.y, o.r, o.aspect}};
    if (o.kind == SurfaceOpKind::PrintText) return {name, {}, o.text, o.endline};
    if (o.kind == SurfaceOpKind::PrintNumber) return {name, {o.value}, o.text, o.endline};
    if (o.kind == SurfaceOpKind::SetDrawWidth) return {name, {static_cast<double>(o.width)}};
    if (o.kind == SurfaceOpKind::SetDrawStyle) return {name, {static_cast<double>(o.style)}};
    if (o.kind == SurfaceOpKind::SetFontSize) return {name, {o.size}};
    return {name, {}};
}

// Builders named after the display list: M moveto, L line, B box, E ellipse, T printtext, W
// setdrawwidth, F setfontsize.
Expected M(double x, double y) {
    return {"moveto", {x, y}};
}
Expected L(double x1, double y1, double x2, double y2) {
    return {"line", {x1, y1, x2, y2}};
}
Expected B(double x, double y, double w, double h) {
    return {"box", {x, y, w, h}};
}
// Fixes the aspect at 0.5, so a tire drawn with any other aspect fails the comparison.
Expected E(double x, double y, double r) {
    return {"ellipse", {x, y, r, 0.5}};
}
// Always expects a line end after the text, so a printtext without one cannot be written with T.
Expected T(std::string text) {
    return {"printtext", {}, std::move(text), true};
}
Expected W(int width) {
    return {"setdrawwidth", {static_cast<double>(width)}};
}
Expected F(double points) {
    return {"setfontsize", {points}};
}
// printnumber prints the value with a leading space (never negative here)
// and a trailing one.
Expected N(double value, bool endline) {
    // Truncates to a whole number before formatting, so N(1200, false) expects " 1200 "; only
    // whole values are passed here.
    std::string digits = std::to_string(static_cast<long long>(value));
    return {"printnumber", {value}, " " + digits + " ", endline};
}

void expectOps(const RecordingSurface& surface, const std::vector<Expected>& expected) {
    const std::vector<SurfaceOp>& ops = surface.ops();
    // A count mismatch stops the test at once, naming the first expected operation to tell the
    // cases apart; later mismatches are each reported without stopping.
    ASSERT_EQ(ops.size(), expected.size())
        << "first expected op: " << (expected.empty() ? Expected{} : expected[0]);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const Expected got = reduce(ops[i]);
        const Expected& want = expected[i];
        bool same = got.op == want.op && got.text == want.text && got.endline == want.endline &&
                    got.numbers.size() == want.numbers.size();
        // Stops at the first number more than 1e-6 away, leaving same false.
        for (std::size_t k = 0; same && k < got.numbers.size(); ++k) {
            same = std::fabs(got.numbers[k] - want.numbers[k]) <= 1e-6;
        }
        EXPECT_TRUE(same) << "op " << i << ": got " << got << ", want " << want;
    }
}

// The fixed name, 95 % and 1.2 MPa are what the header cases expect as "B737", "95.0" and "1.20".
// Tires fill TireX and TireY from index 1, and the count is set on its own, so a case can give
// more positions than the count or fewer.
AircraftData aircraftWith(double numTires, const std::vector<std::pair<double, double>>& tires) {
    AircraftData a;
    a.AircraftName = "B737";
    a.PctMainGear = 95;
    a.TirePressure = 1.2;
    a.NumTires = numTires;
    int i = 1;
    for (const auto& [x, y] : tires) {
        a.TireX[i] = x;
        a.TireY[i] = y;
        ++i;
    }
    return a;
}

// ---------------------------------------------------------------- frame

struct FrameCase {
    Device device;
    std::vector<Expected> ops;
};

class ChartFrameBoxes : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ChartFrameBoxes, BoxesAtWidthTwoThenDividersAtWidthOne) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawframe(surface, GetParam().device);
    expectOps(surface, GetParam().ops);
}

// The horizontal divider runs the box's width, 840 + 5175 = 6015 twips on screen and 25 + 150 =
// 175 mm on paper. The vertical one runs from the top box's top to its bottom, 120 + 1815 = 1935
// twips or 20 + 50 = 70 mm.
INSTANTIATE_TEST_SUITE_P(
    Devices, ChartFrameBoxes,
    ::testing::Values(FrameCase{Device::Screen,
                                {W(2), B(840, 120, 5175, 1815), B(840, 2760, 5175, 5175), W(1),
                                 L(840, 720, 6015, 720), L(4200, 120, 4200, 1935)}},
                      FrameCase{Device::Paper,
                                {W(2), B(25, 20, 150, 50), B(25, 90, 150, 150), W(1),
                                 L(25, 35, 175, 35), L(115, 20, 115, 70)}}));

// ---------------------------------------------------------------- header

struct Placed {
    double x;
    double y;
    const char* text;
};

struct HeaderCase {
    const char* name;
    Device device;
    ChartKind kind;
    // 6 points on screen, 12 on paper.
    double fontSize;
    std::vector<Placed> texts;
};

// Makes gtest name a failing case by its name field rather than dump the struct's bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartHeaderLayout : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ChartHeaderLayout, SetsTheFontThenPlacesEachTextOnItsOwnLine) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawheader(surface, GetParam().device, GetParam().kind, aircraftWith(1, {{0, 0}}));
    // The header opens with one font size, then each text gets a moveto and a printtext with a
    // line end. Centred texts follow the rule noted at the cases: "Force Portante du Sol Support"
    // has 29 characters, 1740 twips, so it starts at 3420 - 870 = 2550.
    std::vector<Expected> expected{F(GetParam().fontSize)};
    for (const Placed& p : GetParam().texts) {
        expected.push_back(M(p.x, p.y));
        expected.push_back(T(p.text));
    }
    expectOps(surface, expected);
}

// "B737" is 240 twips wide: centred on 5100 on screen (/ 2), on paper the
// width in mm / 1.3 comes off 145. The axis titles work the same way around
// 3420 twips and 100 mm.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ChartHeaderLayout,
    ::testing::Values(
        HeaderCase{"screen_flexible",
                   Device::Screen,
                   ChartKind::Flexible,
                   6,
                   {{960, 240, "Flexible Pavement Design & Evaluation Chart"},
                    {960, 480, "Abaque de Calcul d'une Chaussée Flexible"},
                    {4980, 360, "B737"},
                    {960, 840, "% Load on Main Gear"},
                    {3480, 840, "95.0"},
                    {960, 1080, "% Poids sur Atterrisseur Principal"},
                    {960, 1320, "Tire Pressure (MPa)"},
                    {3480, 1320, "1.20"},
                    {960, 1560, "Pression des Pneus"},
                    {2160, 2040, "Subgrade Bearing Strength - S (kN)"},
                    {3420 - 29 * 60 / 2.0, 2280, "Force Portante du Sol Support"},
                    {1680, 8160, "Pavement Equivalent Granular Thickness - t (mm)"},
                    {1680, 8400, "Epaisseur Granulaire Equivalente d'une Chaussée"}}},
        HeaderCase{"screen_rigid",
                   Device::Screen,
                   ChartKind::Rigid,
                   6,
                   {{960, 240, "Rigid Pavement Design & Evaluation Chart"},
                    {960, 480, "Abaque de Calcul d'une Chaussée Rigide"},
                    {4980, 360, "B737"},
                    {960, 840, "% Load on Main Gear"},
                    {3480, 840, "95.0"},
                    {960, 1080, "% Poids sur Atterrisseur Principal"},
                    {960, 1320, "Tire Pressure (MPa)"},
                    {3480, 1320, "1.20"},
                    {960, 1560, "Pression des Pneus"},
                    {3420 - 27 * 60 / 2.0, 2040, "Bearing Modulus - K (MPa/m)"},
                    {3420 - 33 * 60 / 2.0, 2280, "Module de Réaction du Sol Support"},
                    {3420 - 32 * 60 / 2.0, 8160, "Concrete Slab Thickness - h (mm)"},
                    {3420 - 30 * 60 / 2.0, 8400, "Epaisseur de la Dalle de Beton"}}},
        HeaderCase{
            "paper_flexible",
            Device::Paper,
            ChartKind::Flexible,
            12,
            {{27, 22, "Flexible Pavement Design & Evaluation Chart"},
             {27, 28, "Abaque de Calcul d'une Chaussée Flexible"},
             {145 - 240 / kMm / 1.3, 25, "B737"},
             {27, 40, "% Load on Main Gear"},
             {95, 42.5, "95.0"},
             {27, 45, "% Poids sur Atterrisseur Principal"},
             {27, 55, "Tire Pressure (MPa)"},
             {95, 57.5, "1.20"},
             {27, 60, "Pression des Pneus"},
             {100 - 34 * 60 / kMm / 1.3, 72, "Subgrade Bearing Strength - S (kN)"},
             {100 - 29 * 60 / kMm / 1.3, 77, "Force Portante du Sol Support"},
             {100 - 47 * 60 / kMm / 1.3, 247, "Pavement Equivalent Granular Thickness - t (mm)"},
             {100 - 47 * 60 / kMm / 1.3, 252, "Epaisseur Granulaire Equivalente d'une Chaussée"}}},
        HeaderCase{"paper_rigid",
                   Device::Paper,
                   ChartKind::Rigid,
                   12,
                   {{27, 22, "Rigid Pavement Design & Evaluation Chart"},
                    {27, 28, "Abaque de Calcul d'une Chaussée Rigide"},
                    {145 - 240 / kMm / 1.3, 25, "B737"},
                    {27, 40, "% Load on Main Gear"},
                    {95, 42.5, "95.0"},
                    {27, 45, "% Poids sur Atterrisseur Principal"},
                    {27, 55, "Tire Pressure (MPa)"},
                    {95, 57.5, "1.20"},
                    {27, 60, "Pression des Pneus"},
                    {100 - 27 * 60 / kMm / 1.3, 72, "Bearing Modulus - K (MPa/m)"},
                    {100 - 33 * 60 / kMm / 1.3, 77, "Module de Réaction du Sol Support"},
                    {100 - 32 * 60 / kMm / 1.3, 247, "Concrete Slab Thickness - h (mm)"},
                    {100 - 30 * 60 / kMm / 1.3, 252, "Epaisseur de la Dalle de Beton"}}}));

struct ValueCase {
    double pct;
    double pressure;
    const char* pctText;
    const char* pressureText;
};

class ChartHeaderValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ChartHeaderValues, AreFormattedWithOneAndTwoDecimals) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    AircraftData a = aircraftWith(1, {{0, 0}});
    a.PctMainGear = GetParam().pct;
    a.TirePressure = GetParam().pressure;
    drawheader(surface, Device::Screen, ChartKind::Flexible, a);
    const std::vector<SurfaceOp> texts = surface.opsOf(SurfaceOpKind::PrintText);
    ASSERT_GE(texts.size(), 8U);
    // PrintText index 4 is the load percentage and 7 the tire pressure. They follow the two
    // titles, the name, "% Load on Main Gear", the French load line and "Tire Pressure (MPa)"; the
    // size check keeps the indexing in range.
    EXPECT_EQ(texts[4].text, GetParam().pctText);
    EXPECT_EQ(texts[7].text, GetParam().pressureText);
}

INSTANTIATE_TEST_SUITE_P(Formats, ChartHeaderValues,
                         ::testing::Values(ValueCase{95, 1.2, "95.0", "1.20"},
                                           ValueCase{92.46, 1.405, "92.5", "1.41"},
                                           ValueCase{0, 0, "0.0", "0.00"},
                                           ValueCase{100, 0.995, "100.0", "1.00"},
                                           ValueCase{-3.04, -0.5, "-3.0", "-0.50"}));

TEST(ChartHeaderName, AnEmptyNameSitsOnTheCentre) {
    FixedTextMetrics metrics;
    for (const Device device : {Device::Screen, Device::Paper}) {
        RecordingSurface surface(metrics);
        AircraftData a = aircraftWith(1, {{0, 0}});
        a.AircraftName.clear();
        drawheader(surface, device, ChartKind::Rigid, a);
        // The third moveto is the name's, after the two titles; a name with no width lands exactly
        // on the centre, 5100 twips or 145 mm.
        const SurfaceOp move = surface.opsOf(SurfaceOpKind::MoveTo)[2];
        EXPECT_EQ(move.x, device == Device::Screen ? 5100 : 145);
    }
}

// A name too long for the header's top right cell is shortened in the middle
// to the most characters that fit, whole UTF-8 characters, one more at the
// beginning when odd. With 60 twips a character measured, the window draws 45
// (6 points) and must start at 4320 or right of it: 26 characters fit. The
// page draws 1.5 times the measured width and must start at 117 mm: 34 fit.
struct LongNameCase {
    const char* label;
    Device device;
    std::string typed;
    std::string shown;
};
void PrintTo(const LongNameCase& c, std::ostream* os) {
    *os << c.label;
}

class ChartHeaderLongName : public ::testing::TestWithParam<LongNameCase> {};

TEST_P(ChartHeaderLongName, IsShortenedInTheMiddleToFitItsCell) {
    const LongNameCase& c = GetParam();
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    AircraftData a = aircraftWith(1, {{0, 0}});
    a.AircraftName = c.typed;
    drawheader(surface, c.device, ChartKind::Flexible, a);
    // The name is the third printed text.
    const SurfaceOp name = surface.opsOf(SurfaceOpKind::PrintText)[2];
    EXPECT_EQ(name.text, c.shown);

    const bool screen = c.device == Device::Screen;
    // The width FixedTextMetrics gives the shown name, 60 twips a code point, turned into mm on
    // paper; the ellipsis counts as one.
    const double measured =
        60.0 * static_cast<double>(FixedTextMetrics::codePoints(name.text)) / (screen ? 1 : kMm);
    // The metrics measure at 8 points, so the drawn width is scaled by 6 / 8 on screen and 12 / 8
    // on paper. For 26 characters on screen: 1560 twips measured, start 5100 - 780 = 4320, drawn
    // 1170, end 5490, within 5895.
    const double drawn = measured * (screen ? 6 : 12) / 8;
    EXPECT_NEAR(name.beforeX, screen ? 5100 - measured / 2 : 145 - measured / 1.3, 1e-9);
    // On paper, 34 characters are 2040 twips, about 35.98 mm, so the start is 145 - 27.68 =
    // 117.32. One more character would start at about 116.5, left of 117.
    EXPECT_GE(name.beforeX, screen ? 4320 : 117);
    EXPECT_LE(name.beforeX + drawn, screen ? 5895 : 173);
}

// Forty ASCII letters, upper case then lower, so the result shows which end each kept part comes
// from.
const std::string kForty =
    "ABCDEFGHIJKLMNOPQRST"
    "abcdefghijklmnopqrst";

// With 26 places and one taken by the ellipsis, 25 characters are kept, 13 from the front and 12
// from the back: 27 typed give ABCDEFGHIJKLM and PQRSTabcdefg. On paper 33 are kept, 17 and 16.
// Accented letters count once each even though they take two bytes.
INSTANTIATE_TEST_SUITE_P(
    Names, ChartHeaderLongName,
    ::testing::Values(
        LongNameCase{"ScreenFitsExactly", Device::Screen, kForty.substr(0, 26),
                     kForty.substr(0, 26)},
        LongNameCase{"ScreenOneTooMany", Device::Screen, kForty.substr(0, 27),
                     "ABCDEFGHIJKLM…PQRSTabcdefg"},
        LongNameCase{"ScreenForty", Device::Screen, kForty, "ABCDEFGHIJKLM…ijklmnopqrst"},
        LongNameCase{"PaperFitsExactly", Device::Paper, kForty.substr(0, 34), kForty.substr(0, 34)},
        LongNameCase{"PaperForty", Device::Paper, kForty, "ABCDEFGHIJKLMNOPQ…efghijklmnopqrst"},
        LongNameCase{"ScreenAccents", Device::Screen,
                     "Société d'Avions Légers — Série Spéciale Étendue",
                     "Société d'Avi…iale Étendue"}),
    [](const auto& row) { return std::string(row.param.label); });

// ---------------------------------------------------------------- gear plan

struct GearCase {
    const char* name;
    Device device;
    double numTires;
    std::vector<std::pair<double, double>> tires;  // mm; entries past the count are stale
    std::vector<Expected> ops;
};

void PrintTo(const GearCase& c, std::ostream* os) {
    *os << c.name;
}

class GearDiagram : public ::testing::TestWithParam<GearCase> {};

// The layout terms noted at the cases go by the gear's extents. With width alone, X0 = 4200 + 700
// and Y0 = 600 + 870, so tires at 0 and 1200 mm land at 4900 and 5660, 760 twips apart. With depth
// alone the terms are 4230 + 900 and 350 + 720, and with both, 4230 + 700 and 350 + 870. A single
// tire sits at 5100, 1320 twips or 145, 50 mm.
TEST_P(GearDiagram, DrawsTiresAndDimensions) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawgeardiagram(surface, GetParam().device,
                    aircraftWith(GetParam().numTires, GetParam().tires));
    // In the cases, counts below 7 draw radius 150 twips or 4 mm, 7 to 10.5 draw 60 or 2.5, and 11
    // or more draw 40 or 1.8. 6.6 draws 7 tires, 10.5 draws 10 and 20.4 draws 20, while 0 and -2
    // draw nothing.
    expectOps(surface, GetParam().ops);
}

// Builds count copies of one expected operation, for the piles of tires all drawn at the centre.
std::vector<Expected> repeated(int count, const Expected& e) {
    return std::vector<Expected>(static_cast<std::size_t>(count), e);
}

// Gives count tires all at the origin, so every tire lands on the plan's centre and only the
// radius and how many are drawn vary.
std::vector<std::pair<double, double>> atOrigin(int count) {
    return std::vector<std::pair<double, double>>(static_cast<std::size_t>(count), {0, 0});
}

// Screen: X0 = (4230 | 4200) + (700 | 900), Y0 = (350 | 600) + (870 | 720),
// plan 760 x 500 twips. Paper: X0 = 115 + (22 | 30), Y0 = (8.75 | 15) +
// (37 | 35), plan 30 x 17.5 mm.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearDiagram,
    ::testing::Values(
        GearCase{
            "one_tire_at_the_centre_screen", Device::Screen, 1, {{0, 0}}, {E(5100, 1320, 150)}},
        GearCase{"one_tire_at_the_centre_paper", Device::Paper, 1, {{0, 0}}, {E(145, 50, 4.0)}},
        // The label is measured on "-1200" and " mm": 5280 - (300 + 180) / 2 - 60.
        GearCase{"two_tires_side_by_side_screen",
                 Device::Screen,
                 2,
                 {{0, 0}, {1200, 0}, {9000, 9000}},
                 {E(4900, 1470, 150), E(5660, 1470, 150), L(4900, 1000, 5660, 1000), M(4980, 800),
                  N(1200, false), T(" mm")}},
        // On paper on "1200" and " mm": 152 - (420 twips in mm) / 1.1.
        GearCase{"two_tires_side_by_side_paper",
                 Device::Paper,
                 2,
                 {{0, 0}, {1200, 0}},
                 {E(137, 52, 4), E(167, 52, 4), L(137, 41, 167, 41),
                  M(152 - 420 / 56.6929 / 1.1, 36), N(1200, false), T(" mm")}},
        GearCase{
            "four_tires_far_tire_last_screen",
            Device::Screen,
            4,
            {{0, 0}, {1100, 0}, {0, 1450}, {1100, 1450}},
            {E(4930, 1220, 150), E(5690, 1220, 150), E(4930, 1720, 150), E(5690, 1720, 150),
             L(4930, 1000, 5690, 1000), M(5010, 800), N(1100, false), T(" mm"),
             L(4660, 1220, 4660, 1720), M(4250, 1312.5), N(1450, true), M(4370, 1507.5), T("mm")}},
        // The dimensions end at the last tire: here x has no length, but its
        // label still reads the gear's width.
        GearCase{
            "four_tires_last_tire_at_the_origin_screen",
            Device::Screen,
            4,
            {{0, 0}, {1100, 0}, {1100, 1450}, {0, 1450}},
            {E(4930, 1220, 150), E(5690, 1220, 150), E(5690, 1720, 150), E(4930, 1720, 150),
             L(4930, 1000, 4930, 1000), M(4630, 800), N(1100, false), T(" mm"),
             L(4660, 1220, 4660, 1720), M(4250, 1312.5), N(1450, true), M(4370, 1507.5), T("mm")}},
        GearCase{"four_tires_far_tire_last_paper",
                 Device::Paper,
                 4,
                 {{0, 0}, {1100, 0}, {0, 1450}, {1100, 1450}},
                 {E(137, 45.75, 4), E(167, 45.75, 4), E(137, 63.25, 4), E(167, 63.25, 4),
                  L(137, 41, 167, 41), M(152 - 420 / 56.6929 / 1.1, 36), N(1100, false), T(" mm"),
                  L(130, 45.75, 130, 63.25), M(122.5 - 300 / 1.3 / 56.6929, 49.5), N(1450, true),
                  M(122.5 - 120 / 1.3 / 56.6929, 54.5), T("mm")}},
        // Extent -300..0: the first tire at 200 / 300 of the plan width.
        GearCase{"negative_coordinates_screen",
                 Device::Screen,
                 2,
                 {{-100, 0}, {-300, 0}},
                 {E(4900 + 760 * 200 / 300.0, 1470, 150), E(4900, 1470, 150),
                  L(4900, 1000, 4900, 1000), M(4630, 800), N(300, false), T(" mm")}},
        GearCase{"one_above_the_other_screen",
                 Device::Screen,
                 2,
                 {{0, 0}, {0, 1000}},
                 {E(5130, 1070, 150), E(5130, 1570, 150), L(4660, 1070, 4660, 1570),
                  M(4250, 1162.5), N(1000, true), M(4370, 1357.5), T("mm")}},
        GearCase{"one_above_the_other_paper",
                 Device::Paper,
                 2,
                 {{0, 0}, {0, 1000}},
                 {E(145, 43.75, 4), E(145, 61.25, 4), L(130, 43.75, 130, 61.25),
                  M(122.5 - 300 / 1.3 / 56.6929, 47.5), N(1000, true),
                  M(122.5 - 120 / 1.3 / 56.6929, 52.5), T("mm")}},
        // Tire sizes go by the count as entered; the number drawn is rounded
        // with halves to even.
        GearCase{"six_point_six_tires_are_large", Device::Screen, 6.6, atOrigin(7),
                 repeated(7, E(5100, 1320, 150))},
        GearCase{"seven_tires_screen", Device::Screen, 7, atOrigin(7),
                 repeated(7, E(5100, 1320, 60))},
        GearCase{"seven_tires_paper", Device::Paper, 7, atOrigin(7), repeated(7, E(145, 50, 2.5))},
        GearCase{"ten_and_a_half_tires_draw_ten", Device::Screen, 10.5, atOrigin(11),
                 repeated(10, E(5100, 1320, 60))},
        GearCase{"eleven_tires_screen", Device::Screen, 11, atOrigin(11),
                 repeated(11, E(5100, 1320, 40))},
        GearCase{"eleven_tires_paper", Device::Paper, 11, atOrigin(11),
                 repeated(11, E(145, 50, 1.8))},
        GearCase{"twenty_and_a_bit_tires_paper", Device::Paper, 20.4, atOrigin(20),
                 repeated(20, E(145, 50, 1.8))},
        GearCase{"no_tires_draw_nothing", Device::Screen, 0, {{500, 500}}, {}},
        GearCase{"a_negative_count_draws_nothing", Device::Paper, -2, {{500, 500}}, {}}));

struct GearFailureCase {
    const char* name;
    double numTires;
    std::vector<std::pair<double, double>> tires;
    FailureKind kind;
};

void PrintTo(const GearFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class GearDiagramFailure : public ::testing::TestWithParam<GearFailureCase> {};

// Runs on both devices: each must throw a RunTimeFailure of the case's kind with the surface still
// empty, so the inputs are checked before the first ellipse.
TEST_P(GearDiagramFailure, FailsBeforeDrawingAnything) {
    FixedTextMetrics metrics;
    for (const Device device : {Device::Screen, Device::Paper}) {
        RecordingSurface surface(metrics);
        try {
            drawgeardiagram(surface, device, aircraftWith(GetParam().numTires, GetParam().tires));
            // Reached only when the call returned normally.
            ADD_FAILURE() << "no failure";
        } catch (const RunTimeFailure& e) {
            EXPECT_EQ(e.kind(), GetParam().kind);
        }
        EXPECT_TRUE(surface.ops().empty());
    }
}

// 40000 and -32769 both lie outside the signed 16-bit range of -32768 to 32767. 1e308 - (-1e308) =
// 2e308 exceeds the largest double, about 1.8e308. 21 is one past the 20 tires the
// twenty_and_a_bit case still draws.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GearDiagramFailure,
    ::testing::Values(
        GearFailureCase{"twenty_one_tires", 21, atOrigin(20), FailureKind::IndexOutOfRange},
        GearFailureCase{"count_beyond_16_bits", 40000, {}, FailureKind::Overflow},
        GearFailureCase{"negative_count_beyond_16_bits", -32769, {}, FailureKind::Overflow},
        GearFailureCase{"extent_beyond_the_double_range",
                        2,
                        {{1e308, 0}, {-1e308, 0}},
                        FailureKind::Overflow}));

TEST(ChartFrameSequence, FrameHeaderAndGearPlanShareTheFontAndPen) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    drawframe(surface, Device::Screen);
    drawheader(surface, Device::Screen, ChartKind::Flexible, aircraftWith(2, {{0, 0}, {1200, 0}}));
    drawgeardiagram(surface, Device::Screen, aircraftWith(2, {{0, 0}, {1200, 0}}));
    // The gear plan's dimension line is drawn at width 1, its label in 6 points:
    // " 1200 " advances 6 characters of 45 twips.
    const SurfaceOp dimension = surface.opsOf(SurfaceOpKind::Line).back();
    // No gear plan case draws a pen width or font of its own, so the line's width 1 comes from
    // drawframe's last setting. The label's 45 twips a character come from drawheader's 6 points,
    // 60 × 6 / 8.
    EXPECT_EQ(dimension.width, 1);
    const SurfaceOp label = surface.opsOf(SurfaceOpKind::PrintNumber).back();
    EXPECT_DOUBLE_EQ(label.afterX - label.beforeX, 6 * 45);
}

}  // namespace
}  // namespace pavechart
