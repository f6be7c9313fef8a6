/*
 * Tests flexchart's drawing on the screen and paper layouts by recording every surface operation
 * with RecordingSurface and FixedTextMetrics, then searching the list for landmarks. The draw
 * helper catches RunTimeFailure and keeps whatever was recorded before the throw, so failing cases
 * can be checked as well. The Layout and LabelLayout rows hold each device's constants, and
 * milestones splits the list into the plot, the example path and the labels. Later tests slice the
 * operations between those points. Tests cover the order of steps, tick values, pens, weight lines
 * and labels, label geometry, and the points where drawing stops on bad input.
 */
#include "charts/flexible/flexchart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "aircraft/getinputs.h"
#include "aircraft/loadlevels.h"
#include "charts/chartframe.h"
#include "charts/flexible/flexchartcalc.h"
#include "charts/recordingsurface.h"
#include "fixedtextmetrics.h"
#include "flexible/flextestcharts.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

using flextest::aircraftTexts;
using Ops = std::vector<SurfaceOp>;
using Predicate = std::function<bool(const SurfaceOp&)>;

// FixedTextMetrics: 60 twips a character, 195 twips a line at the input font.
constexpr double kMm = 1440 / 2.54 / 10;
// Text widths and heights below are these twip values times Layout::unit, which is 1 on screen and
// 1 / kMm (about 0.0176 mm per twip) on paper.
constexpr double kCharWidth = 60;
constexpr double kLineHeight = 195;

// Aircraft whose charts are known to take these shapes.
// D = 9, dS = 10, dt = 50, t0 = 0, Smin = 30.
InputTexts singleWheel() {
    return aircraftTexts("Single 50", "50", "30", "95", "0.5", "1", {"0", "0"});
}
// D = 16, dS = 10, dt = 100, t0 = 200, Smin = 30.
InputTexts dualWheel() {
    return aircraftTexts("Dual 370", "370", "210", "95", "1.0", "2", {"0", "0", "80", "0"});
}
// Four tires; the minimum weight sets d45.
InputTexts quad(const char* minimum) {
    return aircraftTexts("Quad", "200", minimum, "95", "1.0", "4",
                         {"0", "0", "80", "0", "0", "140", "80", "140"});
}
// S at t0 far beyond what any axis reaches: no axis combination.
InputTexts tooStrong() {
    return aircraftTexts("Heavy", "600", "400", "95", "1.5", "1", {"0", "0"});
}
// Tires 64 m apart: t0 = 32000 mm, and the t tick value at i = 16 leaves the
// 16-bit range.
InputTexts farApart() {
    return aircraftTexts("Far", "50", "30", "95", "1.0", "2", {"0", "0", "6400", "0"});
}

enum class Which { Screen, Paper };

// The kind field is meaningful only when failed is true.
struct Drawn {
    Ops ops;
    bool failed = false;
    FailureKind kind = FailureKind::Overflow;
};

Drawn draw(Which which, const InputTexts& texts) {
    // A single static metrics object serves every call.
    static const FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    AircraftData aircraft;
    Drawn drawn;
    try {
        if (which == Which::Screen) {
            flexchart(surface, Device::Screen, aircraft, texts);
        } else {
            flexchart(surface, Device::Paper, aircraft, texts);
        }
    } catch (const RunTimeFailure& e) {
        drawn.failed = true;
        drawn.kind = e.kind();
    }
    // The operations are kept even after a failure, so tests can see exactly how far drawing got.
    drawn.ops = surface.ops();
    return drawn;
}

// Computes the chart data for the same texts without drawing, so a test can confirm the D it
// expects before checking the picture.
FlexChartData chartOf(const InputTexts& texts) {
    AircraftData aircraft;
    getinputs(aircraft, texts);
    loadlevels(aircraft);
    return flexchartcalc(aircraft);
}

// Returns ops.size() when nothing from index from onward matches, so callers test presence by
// comparing against the size.
std::size_t find(const Ops& ops, std::size_t from, const Predicate& is) {
    for (std::size_t i = from; i < ops.size(); ++i) {
        if (is(ops[i])) return i;
    }
    return ops.size();
}

Predicate isA(SurfaceOpKind kind) {
    return [kind](const SurfaceOp& op) { return op.kind == kind; };
}

// The device values the two layouts differ in.
struct Layout {
    const char* name;
    Which which;
    double L, T, W, H;
    double sTickRow, tTickRow;
    int curveWidth;
    PenStyle exampleStyle;
    // The first four numbers are the plot's left, top, width and height; both layouts have W equal
    // to H.
    double unit;  // device units per twip of measured text
};

constexpr Layout kScreen{"Screen", Which::Screen, 840, 2760,          5175, 5175,
                         2510,     7985,          1,   PenStyle::Dot, 1};
constexpr Layout kPaper{"Paper", Which::Paper,   25,     90, 150, 150, 85, 240,
                        2,       PenStyle::Dash, 1 / kMm};

// Where the parts of a drawn chart start.
struct Milestones {
    std::size_t diagonal;  // moveto to the top-right corner
    std::size_t example;   // the example path's pen style
    std::size_t labels;    // first white box after it
};

// Each search starts at the previous milestone, so the three indices come out in order. One that
// is not found equals ops.size(), and so does every search after it.
Milestones milestones(const Layout& d, const Ops& ops) {
    Milestones m;
    // The diagonal is recognised by a moveto to the plot's top-right corner, (L + W, T).
    m.diagonal = find(ops, 0, [&](const SurfaceOp& op) {
        return op.kind == SurfaceOpKind::MoveTo && op.x == d.L + d.W && op.y == d.T;
    });
    m.example = find(ops, m.diagonal, [&](const SurfaceOp& op) {
        return op.kind == SurfaceOpKind::SetDrawStyle && op.style == d.exampleStyle;
    });
    // The labels begin with the first white filled box after the example style.
    m.labels = find(ops, m.example, [](const SurfaceOp& op) {
        return op.kind == SurfaceOpKind::FillBox && op.colour == kWhite;
    });
    return m;
}

// ------------------------------------------------------------ order of steps

class FlexChartOrder : public ::testing::TestWithParam<Layout> {};

TEST_P(FlexChartOrder, RunsTheStepsOfTheCommandInTurn) {
    const Layout& d = GetParam();
    const Drawn drawn = draw(d.which, dualWheel());
    ASSERT_FALSE(drawn.failed);
    const Ops& ops = drawn.ops;
    const bool screen = d.which == Which::Screen;

    using enum SurfaceOpKind;
    // Screen starts with persistence and background; paper starts with millimetres. Both end with
    // a style op and a width op.
    const std::vector<SurfaceOpKind> preamble =
        screen
            ? std::vector<SurfaceOpKind>{SetPersistent, SetBackground, SetDrawStyle, SetDrawWidth}
            : std::vector<SurfaceOpKind>{SetMillimetres, SetDrawStyle, SetDrawWidth};
    ASSERT_GT(ops.size(), preamble.size());
    for (std::size_t i = 0; i < preamble.size(); ++i)
        EXPECT_EQ(ops[i].kind, preamble[i]) << i;
    // The style is the second-to-last preamble op and the width the last, whichever device it is.
    EXPECT_EQ(ops[preamble.size() - 2].style, PenStyle::Solid);
    EXPECT_EQ(ops[preamble.size() - 1].width, 2);
    if (screen) {
        // On screen, the background set at index 1 is white.
        EXPECT_EQ(ops[1].colour, kWhite);
    }

    const Milestones m = milestones(d, ops);
    // Each step is searched from where the previous one was found, so a match proves the order. On
    // paper the "window shown" step matches at once and adds no constraint.
    const std::vector<std::pair<const char*, Predicate>> steps = {
        {"frame", isA(SurfaceOpKind::Box)},
        {"gear plan", isA(SurfaceOpKind::Ellipse)},
        {"window shown",
         screen ? isA(SurfaceOpKind::Show) : Predicate([](const SurfaceOp&) { return true; })},
        {"grid",
         [](const SurfaceOp& op) { return op.kind == SurfaceOpKind::Line && op.colour == kGrey; }},
        {"tick values",
         [](const SurfaceOp& op) { return op.kind == SurfaceOpKind::PrintText && !op.endline; }},
        {"curves", isA(SurfaceOpKind::LineTo)},
    };
    std::size_t at = 0;
    for (const auto& [what, is] : steps) {
        const std::size_t next = find(ops, at, is);
        ASSERT_LT(next, ops.size()) << what;
        at = next;
    }
    // The steps, up to the first curve segment, all come before the diagonal.
    EXPECT_LT(at, m.diagonal);
    EXPECT_LT(m.diagonal, m.example);
    EXPECT_LT(m.example, m.labels);
    ASSERT_LT(m.labels, ops.size());

    // Nothing but labels after the first label; the title is the last text.
    const std::size_t title = find(ops, m.labels, [](const SurfaceOp& op) {
        return op.kind == SurfaceOpKind::PrintText && op.text == "Operating Weight (kN)";
    });
    ASSERT_LT(title, ops.size());
    if (screen) {
        // The screen ends with the title and never ends a document or switches to millimetres.
        // Paper ends with the title and then EndDoc, and never shows a window or sets persistence.
        EXPECT_EQ(title, ops.size() - 1);
        EXPECT_EQ(find(ops, 0, isA(SurfaceOpKind::EndDoc)), ops.size());
        EXPECT_EQ(find(ops, 0, isA(SurfaceOpKind::SetMillimetres)), ops.size());
    } else {
        EXPECT_EQ(title, ops.size() - 2);
        EXPECT_EQ(ops.back().kind, SurfaceOpKind::EndDoc);
        EXPECT_EQ(find(ops, 0, isA(SurfaceOpKind::Show)), ops.size());
        EXPECT_EQ(find(ops, 0, isA(SurfaceOpKind::SetPersistent)), ops.size());
    }
    // The two ops just before the first label box reset the pen to solid, width 1.
    EXPECT_EQ(ops[m.labels - 2].kind, SurfaceOpKind::SetDrawStyle);
    EXPECT_EQ(ops[m.labels - 2].style, PenStyle::Solid);
    EXPECT_EQ(ops[m.labels - 1].kind, SurfaceOpKind::SetDrawWidth);
    EXPECT_EQ(ops[m.labels - 1].width, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexChartOrder, ::testing::Values(kScreen, kPaper),
                         flextest::RowName());

TEST(FlexChartScreenOrder, TheScreenIsShownAfterTheFrameAndBeforeAnyPlotContent) {
    const Ops ops = draw(Which::Screen, dualWheel()).ops;
    const std::size_t show = find(ops, 0, isA(SurfaceOpKind::Show));
    ASSERT_LT(show, ops.size());
    // The gear plan's ellipse precedes Show, and the three ops after Show are the grid pen
    // followed by the first grey grid line.
    EXPECT_LT(find(ops, 0, isA(SurfaceOpKind::Ellipse)), show);
    // The grid's pen comes right after it.
    ASSERT_LT(show + 2, ops.size());
    EXPECT_EQ(ops[show + 1].kind, SurfaceOpKind::SetDrawWidth);
    EXPECT_EQ(ops[show + 1].width, 1);
    EXPECT_EQ(ops[show + 2].kind, SurfaceOpKind::SetDrawStyle);
    EXPECT_EQ(ops[show + 2].style, PenStyle::Solid);
    EXPECT_EQ(ops[show + 3].kind, SurfaceOpKind::Line);
    EXPECT_EQ(ops[show + 3].colour, kGrey);
}

TEST(FlexChartPaperOrder, PaperSetsPenWidthOneAgainBeforeTheHeader) {
    const Ops ops = draw(Which::Paper, dualWheel()).ops;
    // The first font change is the 12-point header font; the two ops before it are the frame's
    // last line and a reset to width 1.
    const std::size_t header = find(ops, 0, isA(SurfaceOpKind::SetFontSize));
    ASSERT_LT(header, ops.size());
    EXPECT_EQ(ops[header].size, 12);
    EXPECT_EQ(ops[header - 1].kind, SurfaceOpKind::SetDrawWidth);
    EXPECT_EQ(ops[header - 1].width, 1);
    EXPECT_EQ(ops[header - 2].kind, SurfaceOpKind::Line);  // the frame's last divider
}

// ------------------------------------------------------------ tick values

struct TickRow {
    const char* name;
    Layout layout;
    InputTexts (*aircraft)();
    int D;
    std::vector<std::string> S;
    std::vector<std::string> t;
};

class FlexChartTicks : public ::testing::TestWithParam<TickRow> {};

TEST_P(FlexChartTicks, PrintEveryOtherValueCentredOnItsGridLine) {
    const TickRow& c = GetParam();
    const Layout& d = c.layout;
    ASSERT_EQ(chartOf(c.aircraft()).D, c.D);
    const Drawn drawn = draw(d.which, c.aircraft());
    ASSERT_FALSE(drawn.failed);

    // Tick values are the texts printed without endline; each is sorted into the S or t row by its
    // y before printing, and any other y is an error.
    std::vector<SurfaceOp> sRow;
    std::vector<SurfaceOp> tRow;
    for (const SurfaceOp& op : drawn.ops) {
        if (op.kind != SurfaceOpKind::PrintText || op.endline) continue;
        if (op.beforeY == d.sTickRow) {
            sRow.push_back(op);
        } else if (op.beforeY == d.tTickRow) {
            tRow.push_back(op);
        } else {
            ADD_FAILURE() << "tick value " << op.text << " off its rows at y " << op.beforeY;
        }
    }
    const double gx = d.W / c.D;
    // Screen values are centred by half their width; paper ones, printed
    // larger than measured, by width / 1.3.
    const double divisor = d.which == Which::Screen ? 2 : 1.3;
    for (const auto& [row, texts] : {std::pair{&sRow, &c.S}, std::pair{&tRow, &c.t}}) {
        ASSERT_EQ(row->size(), texts->size());
        for (std::size_t n = 0; n < row->size(); ++n) {
            const SurfaceOp& op = (*row)[n];
            EXPECT_EQ(op.text, (*texts)[n]);
            // Tick texts are ASCII digits, so their byte count equals their character count.
            const double width = kCharWidth * static_cast<double>(op.text.size()) * d.unit;
            EXPECT_NEAR(op.beforeX + width / divisor, d.L + static_cast<double>(2 * n) * gx, 1e-9)
                << op.text;
        }
    }
}

// Every other line from Smin = 30 with dS = 10 gives steps of 20. From t0 = 0 with dt = 50 it
// gives steps of 100. With D = 9 that means n = 0 to 4, five values.
const std::vector<std::string> kSingleS{"30", "50", "70", "90", "110"};
const std::vector<std::string> kSingleT{"0", "100", "200", "300", "400"};
// With D = 16, n runs from 0 to 8, nine values; t starts at t0 = 200 and steps by 2 × 100.
const std::vector<std::string> kDualS{"30", "50", "70", "90", "110", "130", "150", "170", "190"};
const std::vector<std::string> kDualT{"200",  "400",  "600",  "800", "1000",
                                      "1200", "1400", "1600", "1800"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexChartTicks,
    ::testing::Values(TickRow{"ScreenD9", kScreen, singleWheel, 9, kSingleS, kSingleT},
                      TickRow{"PaperD9", kPaper, singleWheel, 9, kSingleS, kSingleT},
                      TickRow{"ScreenD16", kScreen, dualWheel, 16, kDualS, kDualT},
                      TickRow{"PaperD16", kPaper, dualWheel, 16, kDualS, kDualT}),
    flextest::RowName());

// The S row starts with a moveto to (750, 2510). The t row's moveto to (680, 7985) follows
// directly after "110", the single-wheel aircraft's last S value.
TEST(FlexChartTickRows, ScreenRowsStartFromTheirOwnLeftMargin) {
    const Ops ops = draw(Which::Screen, singleWheel()).ops;
    const std::size_t firstTick = find(ops, 0, [](const SurfaceOp& op) {
        return op.kind == SurfaceOpKind::PrintText && !op.endline;
    });
    ASSERT_LT(firstTick, ops.size());
    ASSERT_GE(firstTick, 2u);
    EXPECT_EQ(ops[firstTick - 2].kind, SurfaceOpKind::MoveTo);
    EXPECT_EQ(ops[firstTick - 2].x, 750);
    EXPECT_EQ(ops[firstTick - 2].y, 2510);
    const std::size_t tRow = find(ops, firstTick, [](const SurfaceOp& op) {
        return op.kind == SurfaceOpKind::MoveTo && op.x == 680 && op.y == 7985;
    });
    ASSERT_LT(tRow, ops.size());
    EXPECT_EQ(ops[tRow - 1].kind, SurfaceOpKind::PrintText);
    EXPECT_EQ(ops[tRow - 1].text, "110");
}

// ------------------------------------------------------------ pens

class FlexChartPens : public ::testing::TestWithParam<Layout> {};

TEST_P(FlexChartPens, CurvesDiagonalAndWeightLinesUseTheDevicesWidth) {
    const Layout& d = GetParam();
    const Drawn drawn = draw(d.which, quad("100"));
    ASSERT_FALSE(drawn.failed);
    const Ops& ops = drawn.ops;
    const Milestones m = milestones(d, ops);
    ASSERT_LT(m.labels, ops.size());

    // The index of the last tick value before the diagonal; the curve section is scanned from
    // there.
    const std::size_t lastTick = [&] {
        std::size_t last = 0;
        for (std::size_t i = 0; i < m.diagonal; ++i) {
            if (ops[i].kind == SurfaceOpKind::PrintText && !ops[i].endline) last = i;
        }
        return last;
    }();
    int widthSettings = 0;
    int curveLines = 0;
    // Up to the op just before the example's style. Inside this range, every width change is to
    // the curve width and comes before the diagonal. Every segment is solid, black and drawn at
    // that width, and the style never changes.
    for (std::size_t i = lastTick; i + 1 < m.example; ++i) {
        const SurfaceOp& op = ops[i];
        if (op.kind == SurfaceOpKind::SetDrawWidth) {
            ++widthSettings;
            EXPECT_EQ(op.width, d.curveWidth);
            EXPECT_LT(i, m.diagonal);
            EXPECT_EQ(ops[i + 1].kind, SurfaceOpKind::MoveTo);  // each curve starts afresh
        }
        if (op.kind == SurfaceOpKind::LineTo) {
            ++curveLines;
            ASSERT_EQ(op.width, d.curveWidth) << i;
            ASSERT_EQ(op.style, PenStyle::Solid) << i;
            ASSERT_EQ(op.colour, kBlack) << i;
        }
        EXPECT_NE(op.kind, SurfaceOpKind::SetDrawStyle) << i;
    }
    // The quad aircraft with a 100 minimum gives four width settings, each followed by a moveto,
    // and well over 100 segments.
    EXPECT_EQ(widthSettings, 4);
    EXPECT_GT(curveLines, 100);

    // The example path: one moveto and three lines, thin, dotted or dashed.
    ASSERT_LT(m.example + 5, ops.size());
    EXPECT_EQ(ops[m.example - 1].kind, SurfaceOpKind::SetDrawWidth);
    EXPECT_EQ(ops[m.example - 1].width, 1);
    EXPECT_EQ(ops[m.example + 1].kind, SurfaceOpKind::MoveTo);
    EXPECT_EQ(ops[m.example + 1].y, d.T);
    for (std::size_t i = m.example + 2; i <= m.example + 4; ++i) {
        EXPECT_EQ(ops[i].kind, SurfaceOpKind::LineTo);
        EXPECT_EQ(ops[i].width, 1);
        EXPECT_EQ(ops[i].style, d.exampleStyle);
    }
    EXPECT_EQ(ops[m.example + 4].y, d.T + d.H);
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexChartPens, ::testing::Values(kScreen, kPaper),
                         flextest::RowName());

// ------------------------------------------------------------ weight lines and labels

struct WeightRow {
    const char* name;
    Layout layout;
    const char* minimum;
    int lines;                   // weight lines besides the diagonal
    std::vector<double> labels;  // weights labelled, top first
};

class FlexChartWeights : public ::testing::TestWithParam<WeightRow> {};

TEST_P(FlexChartWeights, LinesAndLabelsFollowTheGapOfTheLightestLevels) {
    const WeightRow& c = GetParam();
    const Drawn drawn = draw(c.layout.which, quad(c.minimum));
    ASSERT_FALSE(drawn.failed);
    const Ops& ops = drawn.ops;
    const Milestones m = milestones(c.layout, ops);
    ASSERT_LT(m.labels, ops.size());

    // The diagonal is a single segment, so every later moveto before the example starts a weight
    // line, and each one starts at the top y, T.
    ASSERT_EQ(ops[m.diagonal + 1].kind, SurfaceOpKind::LineTo);
    int lines = 0;
    for (std::size_t i = m.diagonal + 2; i < m.example; ++i) {
        if (ops[i].kind == SurfaceOpKind::MoveTo) {
            ++lines;
            EXPECT_EQ(ops[i].y, c.layout.T);
        }
    }
    EXPECT_EQ(lines, c.lines);

    // The weight labels are the numbers printed after the labels begin, in drawing order.
    std::vector<double> labels;
    for (std::size_t i = m.labels; i < ops.size(); ++i) {
        if (ops[i].kind == SurfaceOpKind::PrintNumber) labels.push_back(ops[i].value);
    }
    EXPECT_EQ(labels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexChartWeights,
    ::testing::Values(WeightRow{"ScreenD45Of1", kScreen, "196", 0, {}},
                      WeightRow{"ScreenD45Of2p5", kScreen, "190", 0, {190, 195, 200}},
                      WeightRow{"ScreenD45Of5", kScreen, "180", 2, {180, 190, 200}},
                      WeightRow{"ScreenD45Of25", kScreen, "100", 4, {100, 125, 150, 175, 200}},
                      WeightRow{"PaperD45Of1", kPaper, "196", 0, {}},
                      WeightRow{"PaperD45Of2p5", kPaper, "190", 0, {190, 195, 200}},
                      WeightRow{"PaperD45Of5", kPaper, "180", 2, {180, 190, 200}},
                      WeightRow{"PaperD45Of25", kPaper, "100", 4, {100, 125, 150, 175, 200}}),
    flextest::RowName());

// The label geometry that differs between window and page, in device units.
struct LabelLayout {
    const char* name;
    Layout layout;
    double ratioBoxShift;  // box x minus text x
    double ratioBoxW, ratioBoxH;
    double ratioTitleRise;   // ratio text y minus "Overload Ratio" y, in text heights
    double ratioTitleShift;  // "Overload Ratio" box x minus the " 1.50" text x
    double ratioTitleBoxW, ratioTitleBoxH;
    double weightBoxShift;  // weight label box x minus text x
    double weightBoxW, weightBoxH;
    double weightTextRaise;  // text top above the label height yp, in text heights
    double weightLabelTop;   // yp of the first label without the grid row
    double weightLabelStep;  // between consecutive labels
    double titleGap;         // reference x minus the title's right end
    double titleBoxW, titleBoxH;
};

// In the screen row, the weight labels start at 2760, which equals T, and step by 200 twips. The
// weight boxes are 375 × 180 and the title box 1600 × 180, 300 twips left of the level-1 label.
constexpr LabelLayout kScreenLabels{"Screen", kScreen, 30,  375, 210,  2.5, 0,   1200, 210,
                                    0,        375,     180, 0,   2760, 200, 300, 1600, 180};
// In the paper row, the weight labels start at 91 mm and step by 5 mm, with their text raised one
// line. The weight boxes are 10 × 5 mm and the title box 40 × 5 mm, 30 mm left of the level-1
// label.
constexpr LabelLayout kPaperLabels{"Paper", kPaper, 0, 10, 5,  1.5, 1,  30, 5,
                                   1,       10,     5, 1,  91, 5,   30, 40, 5};

class FlexChartLabels : public ::testing::TestWithParam<LabelLayout> {};

TEST_P(FlexChartLabels, PlaceBoxesAndTextsByTheirMeasuredSizes) {
    const LabelLayout& c = GetParam();
    const Layout& d = c.layout;
    const FlexChartData chart = chartOf(quad("100"));
    const Drawn drawn = draw(d.which, quad("100"));
    ASSERT_FALSE(drawn.failed);
    const Ops& ops = drawn.ops;
    const Milestones m = milestones(d, ops);

    std::vector<SurfaceOp> boxes;
    std::vector<SurfaceOp> texts;
    for (std::size_t i = m.labels; i < ops.size(); ++i) {
        if (ops[i].kind == SurfaceOpKind::FillBox) {
            EXPECT_EQ(ops[i].colour, kWhite);
            boxes.push_back(ops[i]);
        }
        if (ops[i].kind == SurfaceOpKind::PrintText || ops[i].kind == SurfaceOpKind::PrintNumber)
            texts.push_back(ops[i]);
    }
    // Eleven boxes and eleven texts: four ratios, "Overload Ratio", five weights and the weight
    // title, each text printed with endline.
    ASSERT_EQ(boxes.size(), 11u);
    ASSERT_EQ(texts.size(), 11u);
    // " 1.50" is the only label without a trailing space; its box is still measured as " 1.50 ".
    const std::vector<std::string> printed{
        " 2.00 ", " 1.50", " 1.25 ", " 1.00 ", "Overload Ratio",       " 100 ",
        " 125 ",  " 150 ", " 175 ",  " 200 ",  "Operating Weight (kN)"};
    for (std::size_t n = 0; n < texts.size(); ++n) {
        EXPECT_EQ(texts[n].text, printed[n]) << n;
        EXPECT_TRUE(texts[n].endline) << n;
    }
    const double u = d.unit;
    // The line height and the code-point width of a text, converted into device units.
    const double h = kLineHeight * u;
    const auto w = [&](const std::string& text) {
        return kCharWidth * static_cast<double>(FixedTextMetrics::codePoints(text)) * u;
    };

    // Overload ratios: four boxes, then their texts, centred on x_r by the
    // width with both spaces (" 1.50 " also for the " 1.50" printed).
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_NEAR(boxes[n].x - texts[n].beforeX, c.ratioBoxShift, 1e-9) << n;
        EXPECT_NEAR(boxes[n].y, texts[n].beforeY, 1e-9) << n;
        EXPECT_EQ(boxes[n].w, c.ratioBoxW);
        EXPECT_EQ(boxes[n].h, c.ratioBoxH);
    }
    // The top ratio text lies ratioTitleRise lines below "Overload Ratio": 2.5 × 195 = 487.5 twips
    // on screen, and 1.5 × 195 / kMm, about 5.16 mm, on paper.
    EXPECT_NEAR(texts[0].beforeY - texts[4].beforeY, c.ratioTitleRise * h, 1e-9);
    // "Overload Ratio": box measured against " 1.50 ", text against "1.50 ".
    EXPECT_NEAR(boxes[4].x - texts[1].beforeX, c.ratioTitleShift, 1e-9);
    // The title text starts half a space in from its box: 30 twips on screen.
    EXPECT_NEAR(texts[4].beforeX - boxes[4].x, w(" ") / 2, 1e-9);
    EXPECT_EQ(boxes[4].y, texts[4].beforeY);
    EXPECT_EQ(boxes[4].w, c.ratioTitleBoxW);
    EXPECT_EQ(boxes[4].h, c.ratioTitleBoxH);

    // Weight labels, levels 5 to 1 top down, each with its box first.
    const double row = d.H / chart.D;  // dt / (tspan / H)
    for (std::size_t n = 5; n < 10; ++n) {
        const SurfaceOp& box = boxes[n];
        const SurfaceOp& text = texts[n];
        const double p = static_cast<double>(n - 4);
        EXPECT_NEAR(box.x - text.beforeX, c.weightBoxShift, 1e-9) << n;
        EXPECT_EQ(box.y, text.beforeY) << n;
        EXPECT_EQ(box.w, c.weightBoxW);
        EXPECT_EQ(box.h, c.weightBoxH);
        // Label p, counted from 1, has its top yp at weightLabelTop + row + weightLabelStep × (p −
        // 1). On screen yp is the text's y itself; on paper the text starts one line height, about
        // 3.44 mm, above it.
        EXPECT_NEAR(text.beforeY + c.weightTextRaise * h,
                    c.weightLabelTop + row + c.weightLabelStep * (p - 1), 1e-9)
            << n;
    }
    // The level-1 label ends, by its digits, on the diagonal: its weight line.
    const SurfaceOp& heaviest = texts[9];
    const double yp = heaviest.beforeY + c.weightTextRaise * h;
    // The diagonal runs from the top-right corner with W equal to H, so at height yp it lies at x
    // = L + W − (yp − T). The tolerance is 2e-4 of W: about 1 twip on screen and 0.03 mm on paper.
    EXPECT_NEAR(heaviest.beforeX + w("200"), d.L + d.W - (yp - d.T), 2e-4 * d.W);

    // The title, left of the level-1 label's reference x, centred on the
    // middle of the first grid row.
    const SurfaceOp& title = texts[10];
    // The title's right end lies titleGap left of where the level-1 digits end, and the title is
    // centred vertically on the first grid row.
    EXPECT_NEAR(title.beforeX,
                heaviest.beforeX + w("200") - w("Operating Weight (kN)") - c.titleGap, 1e-9);
    EXPECT_NEAR(title.beforeY, d.T + row / 2 - h / 2, 1e-9);
    EXPECT_EQ(boxes[10].x, title.beforeX);
    EXPECT_EQ(boxes[10].y, title.beforeY);
    EXPECT_EQ(boxes[10].w, c.titleBoxW);
    EXPECT_EQ(boxes[10].h, c.titleBoxH);
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexChartLabels, ::testing::Values(kScreenLabels, kPaperLabels),
                         flextest::RowName());

class FlexChartTitleWithoutWeights : public ::testing::TestWithParam<LabelLayout> {};

TEST_P(FlexChartTitleWithoutWeights, StandsLeftOfTheMiddleOfTheRatioLabels) {
    const LabelLayout& c = GetParam();
    const Layout& d = c.layout;
    // With a minimum of 196 there are no weight labels, only four ratios, "Overload Ratio" and the
    // title, so the title cannot be placed against a weight label.
    const Drawn drawn = draw(d.which, quad("196"));
    ASSERT_FALSE(drawn.failed);
    const Ops& ops = drawn.ops;
    const Milestones m = milestones(d, ops);
    std::vector<SurfaceOp> texts;
    for (std::size_t i = m.labels; i < ops.size(); ++i) {
        if (ops[i].kind == SurfaceOpKind::PrintText || ops[i].kind == SurfaceOpKind::PrintNumber)
            texts.push_back(ops[i]);
    }
    ASSERT_EQ(texts.size(), 6u);
    const double u = d.unit;
    const double w6 = kCharWidth * 6 * u;  // " 2.00 " and " 1.00 "
    const double x4 = texts[0].beforeX + w6 / 2;
    const double x1 = texts[3].beforeX + w6 / 2;
    // The title's 21 characters end titleGap left of the midpoint between the centres of " 2.00 "
    // and " 1.00 ".
    EXPECT_NEAR(texts[5].beforeX, (x4 + x1) / 2 - kCharWidth * 21 * u - c.titleGap, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexChartTitleWithoutWeights,
                         ::testing::Values(kScreenLabels, kPaperLabels), flextest::RowName());

// The page's title box keeps its 40 mm while the title, printed at 12 points
// (1.5 times its measured width), fits in it; a wider title gets a box 1 mm
// wider than the printed text, so no weight line runs through it. The
// window's box stays 1600 twips.
TEST(FlexChartWeightTitle, APrintedTitleWiderThanItsBoxWidensIt) {
    struct Row {
        Which which;
        double charWidth;
        double boxW;
    };
    // Printed at 12 points, the 21-character title is 1.5 times its measured 21 × 90 = 1890 twips,
    // about 33.34 mm, giving 50.0 mm. At 60 twips a character it is 1260 twips, about 33.3 mm
    // printed, so it fits the 40 mm box.
    const double wideMm = 21 * 90 / kMm * 1.5;  // 50.0 mm printed
    for (const Row& row : {Row{Which::Paper, 60, 40}, Row{Which::Paper, 90, wideMm + 1},
                           Row{Which::Screen, 90, 1600}}) {
        const FixedTextMetrics metrics(row.charWidth);
        RecordingSurface surface(metrics);
        AircraftData aircraft;
        flexchart(surface, row.which == Which::Screen ? Device::Screen : Device::Paper, aircraft,
                  quad("100"));
        const Ops& ops = surface.ops();
        const std::size_t title = find(ops, 0, [](const SurfaceOp& op) {
            return op.kind == SurfaceOpKind::PrintText && op.text == "Operating Weight (kN)";
        });
        ASSERT_LT(title, ops.size());
        // The title's box is recorded two ops before its text and starts at the text's x.
        const SurfaceOp& box = ops[title - 2];
        EXPECT_EQ(box.kind, SurfaceOpKind::FillBox);
        EXPECT_NEAR(box.w, row.boxW, 1e-9) << row.charWidth;
        EXPECT_EQ(box.x, ops[title].beforeX);
    }
}

// ------------------------------------------------------------ failures

// What a layout draws before its first load-level step: the preamble of
// pen settings, the frame, the header and the gear plan.
Ops frameOnly(Which which, const InputTexts& texts) {
    static const FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    AircraftData aircraft;
    getinputs(aircraft, texts);
    if (which == Which::Screen) {
        surface.setpersistent();
        surface.setbackground(kWhite);
        surface.setdrawstyle(PenStyle::Solid);
        surface.setdrawwidth(2);
        drawframe(surface, Device::Screen);
        drawheader(surface, Device::Screen, ChartKind::Flexible, aircraft);
        drawgeardiagram(surface, Device::Screen, aircraft);
    } else {
        surface.setmillimetres();
        surface.setdrawstyle(PenStyle::Solid);
        surface.setdrawwidth(2);
        drawframe(surface, Device::Paper);
        surface.setdrawwidth(1);
        drawheader(surface, Device::Paper, ChartKind::Flexible, aircraft);
        drawgeardiagram(surface, Device::Paper, aircraft);
    }
    return surface.ops();
}

// Compares the fields listed; beforeX, beforeY and value are left out of the comparison.
bool sameOp(const SurfaceOp& a, const SurfaceOp& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.x1 == b.x1 && a.y1 == b.y1 &&
           a.x2 == b.x2 && a.y2 == b.y2 && a.w == b.w && a.h == b.h && a.r == b.r &&
           a.colour == b.colour && a.width == b.width && a.style == b.style && a.size == b.size &&
           a.text == b.text && a.endline == b.endline;
}

class FlexChartNoAxis : public ::testing::TestWithParam<Layout> {};

TEST_P(FlexChartNoAxis, DrawsFrameHeaderAndGearPlanThenNothing) {
    const Layout& d = GetParam();
    const Drawn drawn = draw(d.which, tooStrong());
    ASSERT_TRUE(drawn.failed);
    // When no axis combination is possible the drawing stops with DivisionByZero. By then it has
    // drawn exactly the frame-only operations: no Show on screen and no EndDoc on paper.
    EXPECT_EQ(drawn.kind, FailureKind::DivisionByZero);
    const Ops expected = frameOnly(d.which, tooStrong());
    ASSERT_EQ(drawn.ops.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(sameOp(drawn.ops[i], expected[i])) << i << " " << opName(drawn.ops[i].kind);
    }
    EXPECT_LT(find(drawn.ops, 0, isA(SurfaceOpKind::Ellipse)), drawn.ops.size());
    EXPECT_EQ(find(drawn.ops, 0, isA(SurfaceOpKind::Show)), drawn.ops.size());
    EXPECT_EQ(find(drawn.ops, 0, isA(SurfaceOpKind::EndDoc)), drawn.ops.size());
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexChartNoAxis, ::testing::Values(kScreen, kPaper),
                         flextest::RowName());

class FlexChartTickOverflow : public ::testing::TestWithParam<Layout> {};

TEST_P(FlexChartTickOverflow, StopsAtTheFirstValueOutOfRangeLeavingTheRest) {
    const Layout& d = GetParam();
    const Drawn drawn = draw(d.which, farApart());
    ASSERT_TRUE(drawn.failed);
    EXPECT_EQ(drawn.kind, FailureKind::Overflow);
    const Ops& ops = drawn.ops;
    ASSERT_FALSE(ops.empty());
    // 32000 + 14 * 50 is the last thickness that fits.
    EXPECT_EQ(ops.back().kind, SurfaceOpKind::PrintText);
    EXPECT_EQ(ops.back().text, "32700");
    EXPECT_EQ(ops.back().beforeY, d.tTickRow);
    EXPECT_EQ(find(ops, 0, isA(SurfaceOpKind::LineTo)), ops.size());
    // The screen has already been shown by then, since Show precedes the grid; paper never shows.
    EXPECT_EQ(find(ops, 0, isA(SurfaceOpKind::Show)) < ops.size(), d.which == Which::Screen);
}

INSTANTIATE_TEST_SUITE_P(Devices, FlexChartTickOverflow, ::testing::Values(kScreen, kPaper),
                         flextest::RowName());

TEST(FlexChartInputFailure, NoTiresDrawsNothing) {
    const InputTexts texts = aircraftTexts("None", "50", "30", "95", "1.0", "0", {});
    for (const Which which : {Which::Screen, Which::Paper}) {
        const Drawn drawn = draw(which, texts);
        // An aircraft with no tires fails before a single operation reaches the surface, on both
        // devices.
        EXPECT_TRUE(drawn.failed);
        EXPECT_TRUE(drawn.ops.empty());
    }
}

}  // namespace
}  // namespace pavechart
