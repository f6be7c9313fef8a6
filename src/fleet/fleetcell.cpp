#include "fleet/fleetcell.h"

#include "charts/rigid/rigidchartcalc.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"

namespace pavechart {
namespace {

// The classification of aircraft against a published code is not part of
// the program yet: the cells say so rather than stand empty.
constexpr const char* kNoClassification = "classification not available";
constexpr const char* kNoCode = "the pavement has no published code";

void classify(FleetCell& cell, const PavementRecord& pavement) {
    const char* why = pavement.pcr.empty() ? kNoCode : kNoClassification;
    cell.acr = Answer::none(why);
    cell.verdictReason = why;
}

}  // namespace

const char* pcrverdicttext(PcrVerdict verdict) {
    switch (verdict) {
        case PcrVerdict::Within:
            return "within";
        case PcrVerdict::Overload:
            return "overload";
        case PcrVerdict::Beyond:
            break;
    }
    return "beyond";
}

FleetCell ratecell(const PreparedAircraft& aircraft, const PavementRecord& pavement) {
    FleetCell cell;
    classify(cell, pavement);
    if (!aircraft.problem.empty()) {
        cell.overloadRatio = Answer::none(aircraft.problem);
        cell.allowableWeight.fill(cell.overloadRatio);
        if (pavement.kind == ChartKind::Rigid) cell.stress = cell.overloadRatio;
        return cell;
    }
    cell.weight = aircraft.weight();
    if (pavement.kind == ChartKind::Flexible) {
        const FlexRating rating =
            rateflexible(aircraft.record, pavement.strengthOrModulus, pavement.thickness);
        cell.overloadRatio = rating.overloadRatio;
        cell.allowableWeight = rating.allowableWeight;
        if (cell.overloadRatio.has()) cell.band = flexoverloadband(*cell.overloadRatio.value);
    } else {
        const RigidRating rating =
            raterigid(aircraft.record, pavement.strengthOrModulus, pavement.thickness);
        cell.stress = rating.stress;
        cell.allowableWeight = rating.allowableWeight;
        if (rating.stress.has()) {
            cell.overloadRatio = Answer::of(*rating.stress.value / kFlexuralStrengths[1]);
            cell.band = rigidoverloadband(*rating.stress.value);
        } else {
            cell.overloadRatio = rating.stress;
        }
    }
    return cell;
}

}  // namespace pavechart
