/*
 * Fills the classification figures of a table made by evaluatefleet, caching each ACR by a key
 * built from the aircraft's boxes, track and operating weight and the code's pavement type and
 * subgrade. Aircraft whose record failed, and pavements without a code, are skipped, so their
 * cells keep the reasons ratecell put there. An aircraft is prepared only when one of its cells
 * needs the record, and at most once per call.
 */
#include "fleet/fleetclassification.h"

#include <stdexcept>

#include "classification/acr.h"
#include "classification/pcrcheck.h"
#include "classification/pcrcode.h"
#include "fleet/fleetaircraft.h"
#include "numeric/failure.h"

namespace pavechart {
namespace {

// What identifies a rating: every box of the aircraft, its track, its operating weight,
// the pavement type and the subgrade.
std::string ratingKey(const FleetAircraft& aircraft, const PcrCode& code) {
    std::string key;
    for (int n = 1; n <= kInputBoxCount; ++n) {
        key += aircraft.texts[n];
        // The unit separator keeps box texts from running together, so "ab" then "c" and "a" then
        // "bc" give different keys.
        key += '\x1f';
    }
    key += aircraft.track;
    key += '\x1f';
    key += aircraft.operatingWeight ? std::to_string(*aircraft.operatingWeight) : "max";
    key += code.pavement == PavementType::Flexible ? "/F/" : "/R/";
    key += subgradeLetter(code.subgrade);
    return key;
}

// A computing failure becomes a failed answer; a pavement type or subgrade the rating refuses
// becomes an answer with no value, carrying its message.
Answer rate(const PreparedAircraft& prepared, const PcrCode& code) {
    try {
        return Answer::of(
            classificationRating(prepared.record, prepared.weight(), code.pavement, code.subgrade)
                .acr);
    } catch (const RunTimeFailure& failure) {
        return Answer::failed(failure);
    } catch (const std::invalid_argument& unrated) {
        return Answer::none(unrated.what());
    }
}

}  // namespace

void FleetClassifier::classify(FleetTable& table, const std::vector<FleetAircraft>& fleet,
                               std::stop_token stop) {
    // Cells are laid out aircraft by aircraft, so cell (a, p) sits at a times the pavement count
    // plus p.
    for (std::size_t a = 0; a < table.aircraft.size() && a < fleet.size(); ++a) {
        if (!table.aircraft[a].problem.empty()) continue;
        std::optional<PreparedAircraft> prepared;
        for (std::size_t p = 0; p < table.pavements.size(); ++p) {
            const PavementRecord& pavement = table.pavements[p];
            if (pavement.pcr.empty()) continue;
            // Checked before each rating, so a stop leaves the cells not reached with their
            // ratecell reasons.
            if (stop.stop_requested()) return;
            FleetCell& cell = table.cells.at(a * table.pavements.size() + p);
            PcrCode code;
            try {
                code = parsePcrCode(pavement.pcr);
            } catch (const std::invalid_argument& unread) {
                cell.acr = Answer::none(std::string("the published code cannot be read: ") +
                                        unread.what());
                cell.verdictReason = cell.acr.reason;
                continue;
            }
            const std::string key = ratingKey(fleet[a], code);
            auto found = ratings_.find(key);
            if (found == ratings_.end()) {
                if (!prepared) prepared = prepareaircraft(fleet[a]);
                found = ratings_.emplace(key, rate(*prepared, code)).first;
                ++computed_;
            }
            cell.acr = found->second;
            if (cell.acr.has()) {
                cell.verdict = pcrVerdict(*cell.acr.value, code.pcr);
                cell.verdictReason.clear();
            } else {
                cell.verdict.reset();
                cell.verdictReason = cell.acr.reason;
            }
            // Needed even when the ACR came from the cache, because the tire pressure is read from
            // the record.
            if (!prepared) prepared = prepareaircraft(fleet[a]);
            cell.tirePressureWithin =
                tirePressureWithin(code.pressure, prepared->record.TirePressure);
        }
    }
}

}  // namespace pavechart
