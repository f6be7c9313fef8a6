/*
 * Tests that a RecordingSurface keeps one SurfaceOp per drawing call, in call order. Each op holds
 * the call's arguments, the pen width, style and colour in force, and the pen position before and
 * after the call. Text advances are measured through FixedTextMetrics. A call that throws adds
 * nothing. opsOf filters the list by kind, and clear empties it.
 */
#include "charts/recordingsurface.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fixedtextmetrics.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// Every operation once, in an order a chart command could use them.
void runEveryOperation(DrawingSurface& s) {
    s.reset();
    s.setpersistent();
    s.setbackground(kWhite);
    s.setmillimetres();
    // The width is set to 2 just for the box and then back to 1, so each op must record the width
    // in force when it was drawn.
    s.setdrawwidth(2);
    s.box(25, 20, 150, 50);
    s.setdrawwidth(1);
    s.setdrawstyle(PenStyle::Dash);
    s.line(25, 35, 175, 35, kGrey);
    s.moveto(30, 40);
    s.lineto(50, 60);
    s.setdrawstyle(PenStyle::Solid);
    s.fillbox(1, 2, 3, 4, kWhite);
    s.ellipse(145, 50, 4, 0.5);
    s.setfontsize(12);
    s.printtext("ab", false);
    s.printnumber(-1450, true);
    s.show();
    s.enddoc();
}

TEST(RecordingSurfaceList, RecordsEveryOperationOnceInOrder) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    runEveryOperation(surface);
    // Each kind under its display-list name.
    std::vector<std::string> names;
    for (const SurfaceOpKind kind : surface.kinds())
        names.emplace_back(opName(kind));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "reset", "setpersistent", "setbackground", "setmillimetres",
                         "setdrawwidth", "box", "setdrawwidth", "setdrawstyle", "line", "moveto",
                         "lineto", "setdrawstyle", "fillbox", "ellipse", "setfontsize", "printtext",
                         "printnumber", "show", "enddoc"}));
}

TEST(RecordingSurfaceList, RecordsArgumentsAndTheStateInForce) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    runEveryOperation(surface);
    const std::vector<SurfaceOp>& ops = surface.ops();
    ASSERT_EQ(ops.size(), 19U);

    EXPECT_EQ(ops[2].colour, kWhite);  // setbackground

    const SurfaceOp& box = ops[5];
    EXPECT_EQ((std::vector<double>{box.x, box.y, box.w, box.h}),
              (std::vector<double>{25, 20, 150, 50}));
    EXPECT_EQ(box.width, 2);
    // box takes no colour argument, yet its op records kBlack.
    EXPECT_EQ(box.colour, kBlack);

    EXPECT_EQ(ops[6].width, 1);               // setdrawwidth
    EXPECT_EQ(ops[7].style, PenStyle::Dash);  // setdrawstyle

    const SurfaceOp& line = ops[8];
    EXPECT_EQ((std::vector<double>{line.x1, line.y1, line.x2, line.y2}),
              (std::vector<double>{25, 35, 175, 35}));
    EXPECT_EQ(line.colour, kGrey);
    EXPECT_EQ(line.width, 1);
    EXPECT_EQ(line.style, PenStyle::Dash);

    const SurfaceOp& moveto = ops[9];
    // The before position is the line's end point, so line leaves the pen at (x2, y2).
    EXPECT_EQ((std::vector<double>{moveto.beforeX, moveto.beforeY, moveto.afterX, moveto.afterY}),
              (std::vector<double>{175, 35, 30, 40}));

    const SurfaceOp& lineto = ops[10];
    EXPECT_EQ((std::vector<double>{lineto.x, lineto.y}), (std::vector<double>{50, 60}));
    EXPECT_EQ((std::vector<double>{lineto.beforeX, lineto.beforeY, lineto.afterX, lineto.afterY}),
              (std::vector<double>{30, 40, 50, 60}));
    // Style is captured by lineto as well as by line: Dash is still in force until the later
    // setdrawstyle.
    EXPECT_EQ(lineto.style, PenStyle::Dash);

    const SurfaceOp& fillbox = ops[12];
    EXPECT_EQ(fillbox.colour, kWhite);
    EXPECT_EQ(fillbox.style, PenStyle::Solid);

    const SurfaceOp& ellipse = ops[13];
    EXPECT_EQ((std::vector<double>{ellipse.x, ellipse.y, ellipse.r, ellipse.aspect}),
              (std::vector<double>{145, 50, 4, 0.5}));

    EXPECT_EQ(ops[14].size, 12);

    // In millimetres at 12 points: 90 twips a character, 292.5 a line.
    const SurfaceOp& text = ops[15];
    EXPECT_EQ(text.text, "ab");
    EXPECT_FALSE(text.endline);
    // The text starts where lineto left the pen.
    EXPECT_EQ(text.beforeX, 50);
    EXPECT_EQ(text.beforeY, 60);
    // "ab" is 2 characters at 90 twips each, so 180 twips, which is converted to millimetres and
    // added to x.
    EXPECT_DOUBLE_EQ(text.afterX, 50 + 180 / kTwipsPerMillimetre);
    EXPECT_EQ(text.afterY, 60);

    const SurfaceOp& number = ops[16];
    EXPECT_EQ(number.value, -1450);
    // The number is formatted with a trailing space.
    EXPECT_EQ(number.text, "-1450 ");
    EXPECT_TRUE(number.endline);
    EXPECT_DOUBLE_EQ(number.beforeX, text.afterX);
    // With endline set, the pen returns to x = 0 and drops one 292.5-twip line.
    EXPECT_EQ(number.afterX, 0);
    EXPECT_DOUBLE_EQ(number.afterY, 60 + 292.5 / kTwipsPerMillimetre);
}

TEST(RecordingSurfaceList, AFailedOperationLeavesTheListAsItWas) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    surface.moveto(1, 2);
    // An infinite coordinate makes line throw, and the earlier moveto must stay the only entry.
    EXPECT_THROW(surface.line(0, 0, std::numeric_limits<double>::infinity(), 0), RunTimeFailure);
    EXPECT_EQ(surface.kinds(), std::vector<SurfaceOpKind>{SurfaceOpKind::MoveTo});
}

TEST(RecordingSurfaceList, SelectsOperationsByKind) {
    FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    runEveryOperation(surface);
    // The ops come back in call order: the box's width 2, then 1.
    const std::vector<SurfaceOp> widths = surface.opsOf(SurfaceOpKind::SetDrawWidth);
    ASSERT_EQ(widths.size(), 2U);
    EXPECT_EQ(widths[0].width, 2);
    EXPECT_EQ(widths[1].width, 1);
    // After clear, both the full list and any kind filter are empty.
    surface.clear();
    EXPECT_TRUE(surface.ops().empty());
    EXPECT_TRUE(surface.opsOf(SurfaceOpKind::SetDrawWidth).empty());
}

}  // namespace
}  // namespace pavechart
