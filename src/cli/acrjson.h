// What pavechart-render --format acr writes: an aircraft's classification ratings.
#pragma once

#include <QJsonObject>
#include <optional>

#include "classification/pcrcode.h"
#include "files/aircraftfile.h"

namespace pavechart::cli {

struct AcrRequest {
    std::optional<double> weightKn;  // one weight instead of the maximum and the minimum
    std::optional<PcrCode> pcr;      // a published code to check the aircraft against
};

// {"aircraft": NAME, "main_gears_counted": 1|2, "ratings": [...], "notes": [...]}
// and "pcr_check" when a code is given. The ratings are at the maximum and the
// minimum weight of the file, or at the weight asked. Throws
// std::invalid_argument (a gear or weight that cannot be rated) or
// RunTimeFailure (the file's texts cannot be read as numbers), with the message.
QJsonObject acrJson(const files::AircraftFile& file, const AcrRequest& request);

}  // namespace pavechart::cli
