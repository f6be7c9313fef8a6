/*
 * Rates one aircraft on one pavement for the fleet table, using the flexible or rigid rating as
 * the pavement's kind selects, and leaves the ACR for the classification pass. A cell starts
 * marked unclassified. A record with a problem spreads that problem to every figure.
 */
#include "fleet/fleetcell.h"

#include "charts/rigid/rigidchartcalc.h"
#include "evaluation/flexevaluation.h"
#include "evaluation/rigidevaluation.h"

namespace pavechart {
namespace {

void unclassified(FleetCell& cell, const PavementRecord& pavement) {
    const char* why = pavement.pcr.empty() ? kNoPublishedCode : kNotClassifiedYet;
    cell.acr = Answer::none(why);
    cell.verdictReason = why;
}

}  // namespace

FleetCell ratecell(const PreparedAircraft& aircraft, const PavementRecord& pavement) {
    FleetCell cell;
    // Done first so every cell, failed or not, carries a reason for its missing ACR.
    unclassified(cell, pavement);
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
            // The rigid ratio is taken against the first strength, 2.75 MPa: a stress of 3.3 MPa
            // gives 1.2, and its band is Ratio125 since 3.3 lies under 3.50.
            cell.overloadRatio = Answer::of(*rating.stress.value / kFlexuralStrengths[1]);
            cell.band = rigidoverloadband(*rating.stress.value);
        } else {
            // Without a stress, the ratio takes the stress's reason and the band stays empty.
            cell.overloadRatio = rating.stress;
        }
    }
    return cell;
}

}  // namespace pavechart
