#pragma once

// One pavement of an aerodrome as the fleet table rates it.

#include <string>

#include "charts/chartcatalogue.h"

namespace pavechart {

// A named pavement read on the flexible chart (subgrade bearing strength S in
// kN, equivalent granular thickness t in mm) or the rigid chart (bearing
// modulus K in MPa/m, slab thickness h in mm), with its published code when
// it has one ("PCR 550/F/B/X/T") and notes. The values pass
// flexiblePavementProblem or rigidPavementProblem.
struct PavementRecord {
    std::string name;
    ChartKind kind = ChartKind::Flexible;
    double strengthOrModulus = 0;  // S (kN) or K (MPa/m)
    double thickness = 0;          // t or h, mm
    std::string pcr;               // empty when the pavement has no published code
    std::string notes;

    bool operator==(const PavementRecord&) const = default;
};

// Why the pavement's values cannot be rated, or an empty text.
std::string pavementrecordproblem(const PavementRecord& pavement);

}  // namespace pavechart
