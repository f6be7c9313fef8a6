#pragma once

// Which of a chart's four curves a pavement's loading lies within.

#include <array>

namespace pavechart {

// The lowest curve of the chart the loading does not exceed: on the flexible
// chart the overload ratios 1.00, 1.25, 1.50 and 2.00; on the rigid chart the
// flexural strengths 2.75, 3.50, 4.10 and 5.50 MPa, which are the chart's
// ratios 1.00 to 2.00 of a 2.75 MPa concrete. A loading exactly on a curve
// lies within it. Beyond: past the last curve.
enum class OverloadBand { Ratio100, Ratio125, Ratio150, Ratio200, Beyond };

inline constexpr std::array<OverloadBand, 5> kOverloadBands{
    OverloadBand::Ratio100, OverloadBand::Ratio125, OverloadBand::Ratio150, OverloadBand::Ratio200,
    OverloadBand::Beyond};

// "1.00", "1.25", "1.50", "2.00" or "beyond".
const char* overloadbandtext(OverloadBand band);

// The band of a flexible pavement's overload ratio.
OverloadBand flexoverloadband(double ratio);
// The band of a slab stress (MPa) among the rigid chart's strengths.
OverloadBand rigidoverloadband(double stress);

}  // namespace pavechart
