/*
 * Tests the DrawingSurface base class by running drawing calls on a PaintLog subclass. PaintLog
 * records each paint hook call with the pen width, style and font size in force at that moment,
 * and counts operation notifications. The position cases run one action on a fresh surface that
 * measures text with FixedTextMetrics, then compare the current point. Other tests check what the
 * hooks receive and that text measurement ignores font and unit changes. They also check what
 * reset keeps, and that non-finite or overflowing arguments throw an Overflow failure before
 * anything is painted, notified or moved.
 */
#include "charts/drawingsurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "charts/textmetrics.h"
#include "fixedtextmetrics.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// Keeps what reaches the painting hooks, with the pen and font in force.
struct Paint {
    // The optional last two numbers default to 0, so a text paint fills only a and b (its x and
    // y); geometry hooks fill all four in the order their arguments arrive.
    Paint(std::string kind, double p1, double p2, double p3 = 0, double p4 = 0)
        : what(std::move(kind)), a(p1), b(p2), c(p3), d(p4) {}

    std::string what;
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    std::string text;
    int width = 0;
    PenStyle style = PenStyle::Solid;
    double font = 0;
};

// The inherited constructors let the tests build it straight from a TextMetrics, as the base class
// is built.
class PaintLog : public DrawingSurface {
public:
    using DrawingSurface::DrawingSurface;
    std::vector<Paint> paints;
    int operations = 0;

protected:
    void paintLine(double x1, double y1, double x2, double y2, Colour) override {
        add({"line", x1, y1, x2, y2});
    }
    void paintBox(double x, double y, double w, double h) override { add({"box", x, y, w, h}); }
    void paintFilledBox(double x, double y, double w, double h, Colour) override {
        add({"fillbox", x, y, w, h});
    }
    void paintEllipse(double x, double y, double rx, double ry) override {
        add({"ellipse", x, y, rx, ry});
    }
    void paintText(double x, double y, std::string_view text) override {
        Paint p{"text", x, y};
        p.text = std::string(text);
        add(p);
    }
    // Counts every notification, so a failing call can be shown to have emitted none.
    void onOperation(const SurfaceOp&) override { ++operations; }

private:
    // Reads the pen and font from the base class when the hook runs, so each record shows the
    // state at that paint and not the state at the end of the test.
    void add(Paint p) {
        p.width = drawWidth();
        p.style = drawStyle();
        p.font = fontSize();
        paints.push_back(p);
    }
};

using Action = std::function<void(DrawingSurface&)>;

struct PositionCase {
    const char* name;
    Action action;
    double x;
    double y;
};

// gtest prints a parameter through this overload, so failing cases are named by their label
// instead of a byte dump of the struct.
void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.name;
}

class SurfacePosition : public ::testing::TestWithParam<PositionCase> {};

// FixedTextMetrics: 60 twips a character and 195 twips a line at 8 points.
TEST_P(SurfacePosition, FollowsTheOperations) {
    FixedTextMetrics metrics;
    PaintLog surface(metrics);
    // Each case starts from a new surface at the origin, in twips and at the default font.
    GetParam().action(surface);
    EXPECT_NEAR(surface.currentX(), GetParam().x, 1e-9);
    EXPECT_NEAR(surface.currentY(), GetParam().y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SurfacePosition,
    ::testing::Values(PositionCase{"moveto", [](DrawingSurface& s) { s.moveto(100, 200); }, 100,
                                   200},
                      PositionCase{"line_ends_at_its_second_point",
                                   [](DrawingSurface& s) { s.line(1, 2, 3, 4, kGrey); }, 3, 4},
                      PositionCase{"lineto",
                                   [](DrawingSurface& s) {
                                       s.moveto(10, 20);
                                       s.lineto(30, 40);
                                   },
                                   30, 40},
                      PositionCase{"box_fillbox_ellipse_do_not_move",
                                   [](DrawingSurface& s) {
                                       s.moveto(7, 9);
                                       s.box(100, 100, 50, 50);
                                       s.fillbox(100, 100, 50, 50, kWhite);
                                       // Ellipse is given a radius of 150 and an aspect of 0.5;
                                       // like box and fillbox, it must leave the point at (7, 9).
                                       s.ellipse(300, 300, 150, 0.5);
                                   },
                                   7, 9},
                      PositionCase{"text_moves_past_itself",
                                   [](DrawingSurface& s) {
                                       s.moveto(100, 200);
                                       // Three characters at 60 twips each: 100 + 180 = 280, and y
                                       // does not change.
                                       s.printtext("abc", false);
                                   },
                                   280, 200},
                      PositionCase{"text_width_counts_characters_not_bytes",
                                   [](DrawingSurface& s) {
                                       s.moveto(100, 200);
                                       // Eight code points but nine bytes, because "é" takes two:
                                       // 100 + 8 × 60 = 580, whereas counting bytes would give
                                       // 640.
                                       s.printtext("Chaussée", false);
                                   },
                                   580, 200},
                      PositionCase{"endline_goes_to_x_zero_one_line_down",
                                   [](DrawingSurface& s) {
                                       s.moveto(100, 200);
                                       // The endline flag sends x to 0 and moves y down one line
                                       // at 8 points: 200 + 195 = 395.
                                       s.printtext("abc", true);
                                   },
                                   0, 395},
                      PositionCase{"advance_uses_the_drawing_font",
                                   [](DrawingSurface& s) {
                                       s.setfontsize(6);
                                       s.moveto(100, 200);
                                       // At 6 points a character is 60 × 6 / 8 = 45 twips, so four
                                       // characters give 100 + 180 = 280.
                                       s.printtext("abcd", false);
                                   },
                                   280, 200},
                      PositionCase{"line_height_uses_the_drawing_font",
                                   [](DrawingSurface& s) {
                                       s.setfontsize(12);
                                       s.moveto(100, 200);
                                       // At 12 points a line is 195 × 12 / 8 = 292.5 twips: 200 +
                                       // 292.5 = 492.5.
                                       s.printtext("abc", true);
                                   },
                                   0, 492.5},
                      PositionCase{"advance_in_millimetres",
                                   [](DrawingSurface& s) {
                                       s.setmillimetres();
                                       s.setfontsize(12);
                                       s.moveto(10, 20);
                                       // Three characters at 12 points measure 3 × 90 = 270 twips,
                                       // which are converted to millimetres before being added to
                                       // x = 10.
                                       s.printtext("abc", false);
                                   },
                                   10 + 270 / kTwipsPerMillimetre, 20},
                      PositionCase{"line_height_in_millimetres",
                                   [](DrawingSurface& s) {
                                       s.setmillimetres();
                                       s.setfontsize(12);
                                       s.moveto(10, 20);
                                       // The 292.5-twip line at 12 points is converted to
                                       // millimetres; x still returns to 0.
                                       s.printtext("abc", true);
                                   },
                                   0, 20 + 292.5 / kTwipsPerMillimetre},
                      PositionCase{"two_texts_in_a_row",
                                   [](DrawingSurface& s) {
                                       s.moveto(0, 50);
                                       s.printtext("ab", false);
                                       // The second text starts where the first ended: 0 + 120 +
                                       // 60 = 180.
                                       s.printtext("c", false);
                                   },
                                   180, 50},
                      // " 1200 ": a leading space for a value that is not negative.
                      PositionCase{"number_with_its_spaces",
                                   [](DrawingSurface& s) {
                                       s.moveto(0, 10);
                                       // The six characters of " 1200 " give 6 × 60 = 360.
                                       s.printnumber(1200, false);
                                   },
                                   360, 10},
                      // "-0.5 ": the sign takes the leading space's place.
                      PositionCase{"negative_number",
                                   [](DrawingSurface& s) {
                                       s.moveto(0, 10);
                                       // "-0.5 " has five characters: 5 × 60 = 300.
                                       s.printnumber(-0.5, false);
                                   },
                                   300, 10},
                      PositionCase{"number_endline",
                                   [](DrawingSurface& s) {
                                       s.moveto(40, 10);
                                       // Printing a number with endline behaves like text: x goes
                                       // to 0, and y becomes 10 + 195 = 205.
                                       s.printnumber(7, true);
                                   },
                                   0, 205},
                      PositionCase{"reset_returns_to_the_origin",
                                   [](DrawingSurface& s) {
                                       s.moveto(40, 10);
                                       // Reset moves the point back to (0, 0) as well as restoring
                                       // the pen and font.
                                       s.reset();
                                   },
                                   0, 0}));

struct NumberTextCase {
    double value;
    const char* painted;
};

class SurfacePrintNumber : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(SurfacePrintNumber, PaintsThePlainDecimalWithItsSpaces) {
    FixedTextMetrics metrics;
    PaintLog surface(metrics);
    surface.moveto(5, 6);
    surface.printnumber(GetParam().value, false);
    // The whole number, with its spaces, reaches the hook as one text paint, drawn at the current
    // point (5, 6).
    ASSERT_EQ(surface.paints.size(), 1U);
    EXPECT_EQ(surface.paints[0].text, GetParam().painted);
    EXPECT_EQ(surface.paints[0].a, 5);
    EXPECT_EQ(surface.paints[0].b, 6);
}

// The cases show the formatting rules: negative zero prints as " 0 ". The sum 0.1 + 0.2 prints as
// " 0.3 ", not as its full binary expansion. A large value takes an exponent form with a capital
// E.
INSTANTIATE_TEST_SUITE_P(Values, SurfacePrintNumber,
                         ::testing::Values(NumberTextCase{1200, " 1200 "}, NumberTextCase{0, " 0 "},
                                           NumberTextCase{-0.0, " 0 "},
                                           NumberTextCase{-1450, "-1450 "},
                                           NumberTextCase{0.1 + 0.2, " 0.3 "},
                                           NumberTextCase{1e20, " 1E+20 "}));

TEST(DrawingSurfacePainting, HooksReceiveTheGeometryAndTheStateInForce) {
    FixedTextMetrics metrics;
    PaintLog surface(metrics);
    // The width and style are changed between hooks, so each paint must carry the values set
    // before it and not the later ones.
    surface.setdrawwidth(2);
    surface.setdrawstyle(PenStyle::Dot);
    surface.moveto(10, 20);
    surface.lineto(30, 40);
    surface.setdrawwidth(1);
    surface.ellipse(100, 200, 150, 0.5);
    surface.setfontsize(6);
    surface.moveto(300, 400);
    // Printed at 6 points with endline; the hook still receives the point before the move, (300,
    // 400).
    surface.printtext("x", true);

    // Moveto paints nothing, so there are exactly three paints: the line, the ellipse and the
    // text.
    ASSERT_EQ(surface.paints.size(), 3U);
    const Paint& line = surface.paints[0];
    EXPECT_EQ(line.what, "line");
    EXPECT_EQ((std::vector<double>{line.a, line.b, line.c, line.d}),
              (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(line.width, 2);
    EXPECT_EQ(line.style, PenStyle::Dot);
    const Paint& ellipse = surface.paints[1];
    EXPECT_EQ((std::vector<double>{ellipse.a, ellipse.b, ellipse.c, ellipse.d}),
              (std::vector<double>{100, 200, 150, 75}));
    EXPECT_EQ(ellipse.width, 1);
    const Paint& text = surface.paints[2];
    EXPECT_EQ(text.what, "text");
    EXPECT_EQ(text.a, 300);
    EXPECT_EQ(text.b, 400);
    EXPECT_EQ(text.font, 6);
}

TEST(DrawingSurfaceMeasure, TextSizeIsTheInputFontInTwipsWhateverTheState) {
    FixedTextMetrics metrics;
    PaintLog surface(metrics);
    // "abc" at the input font: 3 × 60 = 180 twips wide and 195 high, which is only consistent with
    // 8 points in FixedTextMetrics.
    const double width = surface.textwidth("abc");
    const double height = surface.textheight("abc");
    EXPECT_EQ(width, 180);
    EXPECT_EQ(height, 195);
    // Neither the drawing font nor the millimetre units change the measured size; only
    // unitsPerTwip reflects the units, as 25.4 / 1440 millimetres per twip.
    surface.setfontsize(12);
    surface.setmillimetres();
    EXPECT_EQ(surface.textwidth("abc"), width);
    EXPECT_EQ(surface.textheight("abc"), height);
    EXPECT_DOUBLE_EQ(surface.unitsPerTwip(), 2.54 * 10 / 1440);
}

TEST(DrawingSurfaceState, ResetRestoresPenAndFontButKeepsUnits) {
    FixedTextMetrics metrics;
    PaintLog surface(metrics);
    surface.setmillimetres();
    surface.setdrawwidth(2);
    surface.setdrawstyle(PenStyle::Dash);
    surface.setfontsize(12);
    // Reset keeps millimetres in force while the pen and font go back to their defaults.
    surface.reset();
    EXPECT_EQ(surface.drawWidth(), 1);
    EXPECT_EQ(surface.drawStyle(), PenStyle::Solid);
    EXPECT_EQ(surface.fontSize(), kInputFontPoints);
    EXPECT_DOUBLE_EQ(surface.unitsPerTwip(), 1 / kTwipsPerMillimetre);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct BadCase {
    const char* name;
    Action action;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class SurfaceNonFinite : public ::testing::TestWithParam<BadCase> {};

TEST_P(SurfaceNonFinite, FailsAsOverflowBeforeAnythingIsPaintedOrMoved) {
    FixedTextMetrics metrics;
    PaintLog surface(metrics);
    // A point and font away from the defaults, so the checks below can tell an unchanged state
    // from a reset one.
    surface.moveto(11, 22);
    surface.setfontsize(6);
    // Taken after the setup calls, so only notifications from the failing action are compared.
    const int before = surface.operations;
    try {
        GetParam().action(surface);
        // Reached only when the action returns without throwing.
        ADD_FAILURE() << "no failure";
    } catch (const RunTimeFailure& e) {
        EXPECT_EQ(e.kind(), FailureKind::Overflow);
    }
    EXPECT_TRUE(surface.paints.empty());
    EXPECT_EQ(surface.operations, before);
    EXPECT_EQ(surface.currentX(), 11);
    EXPECT_EQ(surface.currentY(), 22);
    EXPECT_EQ(surface.fontSize(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SurfaceNonFinite,
    ::testing::Values(
        BadCase{"moveto_x", [](DrawingSurface& s) { s.moveto(kNaN, 0); }},
        BadCase{"moveto_y", [](DrawingSurface& s) { s.moveto(0, -kInf); }},
        BadCase{"line_x1", [](DrawingSurface& s) { s.line(kNaN, 0, 0, 0); }},
        BadCase{"line_y1", [](DrawingSurface& s) { s.line(0, kInf, 0, 0); }},
        BadCase{"line_x2", [](DrawingSurface& s) { s.line(0, 0, kInf, 0); }},
        BadCase{"line_y2", [](DrawingSurface& s) { s.line(0, 0, 0, kNaN); }},
        BadCase{"lineto_x", [](DrawingSurface& s) { s.lineto(kInf, 0); }},
        BadCase{"lineto_y", [](DrawingSurface& s) { s.lineto(0, kNaN); }},
        BadCase{"box", [](DrawingSurface& s) { s.box(0, 0, kNaN, 10); }},
        BadCase{"box_height", [](DrawingSurface& s) { s.box(0, 0, 10, kInf); }},
        BadCase{"fillbox", [](DrawingSurface& s) { s.fillbox(kInf, 0, 10, 10, kWhite); }},
        BadCase{"fillbox_height", [](DrawingSurface& s) { s.fillbox(0, 0, 10, kNaN, kWhite); }},
        BadCase{"ellipse_centre", [](DrawingSurface& s) { s.ellipse(0, kNaN, 10, 0.5); }},
        BadCase{"ellipse_radius", [](DrawingSurface& s) { s.ellipse(0, 0, kInf, 0.5); }},
        BadCase{"ellipse_aspect", [](DrawingSurface& s) { s.ellipse(0, 0, 10, kNaN); }},
        BadCase{"ellipse_vertical_axis_overflows",
                [](DrawingSurface& s) { s.ellipse(0, 0, 1e300, 1e300); }},
        BadCase{"printnumber_nan", [](DrawingSurface& s) { s.printnumber(kNaN, false); }},
        BadCase{"printnumber_inf", [](DrawingSurface& s) { s.printnumber(-kInf, true); }},
        BadCase{"setfontsize", [](DrawingSurface& s) { s.setfontsize(kNaN); }}));

// Metrics that overflow, as a broken font might: the text must not be painted.
class HugeMetrics : public TextMetrics {
public:
    // Both measures are infinite whatever the text or size, so any position derived from them
    // overflows.
    double width(std::string_view, double) const override { return kInf; }
    double height(std::string_view, double) const override { return kInf; }
};

TEST(DrawingSurfaceText, AnUnmeasurableTextIsNotPainted) {
    HugeMetrics metrics;
    // Checked both without and with endline, since each moves the point by a different measure.
    for (const bool endline : {false, true}) {
        // A new surface each time, so the second pass does not see paints left by the first.
        PaintLog surface(metrics);
        surface.moveto(1, 2);
        EXPECT_THROW(surface.printtext("abc", endline), RunTimeFailure);
        EXPECT_TRUE(surface.paints.empty());
        EXPECT_EQ(surface.currentX(), 1);
        EXPECT_EQ(surface.currentY(), 2);
    }
}

}  // namespace
}  // namespace pavechart
