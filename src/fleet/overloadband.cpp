/*
 * Maps a flexible overload ratio or a rigid slab stress to the lowest chart curve it does not
 * exceed, and names each band.
 */
#include "fleet/overloadband.h"

#include <cstddef>

#include "charts/flexible/flextrace.h"
#include "charts/rigid/rigidchartcalc.h"

namespace pavechart {

const char* overloadbandtext(OverloadBand band) {
    switch (band) {
        case OverloadBand::Ratio100:
            return "1.00";
        case OverloadBand::Ratio125:
            return "1.25";
        case OverloadBand::Ratio150:
            return "1.50";
        case OverloadBand::Ratio200:
            return "2.00";
        case OverloadBand::Beyond:
            break;
    }
    // Reached by Beyond and by any value outside the named enumerators.
    return "beyond";
}

OverloadBand flexoverloadband(double ratio) {
    for (std::size_t c = 0; c < kOverloadRatios.size(); ++c) {
        // Less-or-equal puts a loading exactly on a curve within it: 1.25 gives Ratio125, 1.26
        // gives Ratio150.
        if (ratio <= kOverloadRatios[c]) return kOverloadBands[c];
    }
    return OverloadBand::Beyond;
}

OverloadBand rigidoverloadband(double stress) {
    for (int c = 1; c <= kFlexuralStrengths.size(); ++c) {
        if (stress <= kFlexuralStrengths[c]) return kOverloadBands[static_cast<std::size_t>(c - 1)];
    }
    return OverloadBand::Beyond;
}

}  // namespace pavechart
