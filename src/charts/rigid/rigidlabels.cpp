/*
 * Holds the rigid chart's fixed overload-ratio and strength texts, and computes the bottom scale's
 * thickness labels with every intermediate held to 16-bit integers.
 */
#include "charts/rigid/rigidlabels.h"

#include <cstdint>

#include "numeric/array1.h"
#include "numeric/checked.h"

namespace pavechart {
namespace {

constexpr std::string_view kRatioTexts[4] = {"1.00", "1.25", "1.50", "2.00"};
constexpr std::string_view kStrengthTexts[4] = {"(2.75 MPa)", "(3.50 MPa)", "(4.10 MPa)",
                                                "(5.50 MPa)"};

}  // namespace

std::string_view overloadratiotext(int s) {
    return Table1<std::string_view>(kRatioTexts, 4)[s];
}

std::string_view strengthtext(int s) {
    return Table1<std::string_view>(kStrengthTexts, 4)[s];
}

double bottomscalevalue(const RigidChartData& data, int j) {
    // With ThicknessMin 220 and ThicknessStep 10, j = 3 gives steps 4, offset 40 and label 260.
    // Widening to 64 bits lets checkInt16 see an out-of-range product rather than a wrapped one.
    const std::int16_t steps = checkInt16(std::int64_t{2} * j - 2, "rigid chart: bottom scale");
    const std::int16_t offset =
        checkInt16(std::int64_t{steps} * data.ThicknessStep, "rigid chart: bottom scale");
    return checkFinite(data.ThicknessMin + offset, "rigid chart: bottom scale");
}

}  // namespace pavechart
