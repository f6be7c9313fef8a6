/*
 * Checks that drawChart picks its drawing sequence by chart kind and device, recording every
 * operation on a RecordingSurface measured with fixed text metrics. Each of the four cases looks
 * for the chart's English title among the printed texts. On paper it expects the millimetre units
 * and the document end once each, and no Show; on screen it expects one Show and neither of the
 * others. It also expects the aircraft name read from the input texts.
 */
#include "charts/chartcatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aircraft/aircrafttexts.h"
#include "charts/recordingsurface.h"
#include "fixedtextmetrics.h"

namespace pavechart {
namespace {

// Aircraft texts named Twin, with two tire positions, (0, 0) and (0, 90).
InputTexts twin() {
    return testing::aircraftTexts("Twin", "700", "400", "94", "1.3", "2",
                                  {{"0", "0"}, {"0", "90"}});
}

struct DispatchCase {
    const char* name;
    ChartKind kind;
    Device device;
    const char* englishTitle;  // printed in the chart's header
    bool paper;                // millimetres and an ended page
};

class ChartCatalogueDispatch : public ::testing::TestWithParam<DispatchCase> {};

// Each kind and device reaches its own sequence: the right chart's titles,
// and the page's units and end only on paper.
TEST_P(ChartCatalogueDispatch, RunsTheSequenceOfTheKindAndDevice) {
    const DispatchCase& c = GetParam();
    const FixedTextMetrics metrics;
    RecordingSurface surface(metrics);
    // Starts empty: the name check below passes only if drawChart fills this record from the
    // texts.
    AircraftData aircraft;
    drawChart(surface, c.kind, c.device, aircraft, twin());

    std::vector<std::string> texts;
    for (const SurfaceOp& op : surface.opsOf(SurfaceOpKind::PrintText))
        texts.push_back(op.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.englishTitle), texts.end());
    EXPECT_EQ(surface.opsOf(SurfaceOpKind::SetMillimetres).size(), c.paper ? 1U : 0U);
    EXPECT_EQ(surface.opsOf(SurfaceOpKind::EndDoc).size(), c.paper ? 1U : 0U);
    EXPECT_EQ(surface.opsOf(SurfaceOpKind::Show).size(), c.paper ? 0U : 1U);
    EXPECT_EQ(aircraft.AircraftName, "Twin");
}

// The last argument names each instance after its case, such as FlexiblePaper, in gtest's output.
INSTANTIATE_TEST_SUITE_P(
    Charts, ChartCatalogueDispatch,
    ::testing::Values(DispatchCase{"FlexibleScreen", ChartKind::Flexible, Device::Screen,
                                   "Flexible Pavement Design & Evaluation Chart", false},
                      DispatchCase{"FlexiblePaper", ChartKind::Flexible, Device::Paper,
                                   "Flexible Pavement Design & Evaluation Chart", true},
                      DispatchCase{"RigidScreen", ChartKind::Rigid, Device::Screen,
                                   "Rigid Pavement Design & Evaluation Chart", false},
                      DispatchCase{"RigidPaper", ChartKind::Rigid, Device::Paper,
                                   "Rigid Pavement Design & Evaluation Chart", true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pavechart
