#pragma once

// The fleet table's classification cells: each aircraft's ACR against each published code.

#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "evaluation/answer.h"
#include "fleet/fleettable.h"

namespace pavechart {

// Fills the ACR, verdict and tire-pressure check of every cell whose
// pavement has a published code: the aircraft's classification rating at its
// operating weight on the code's pavement type and subgrade, against the
// code's rating. A rating is computed once per aircraft (its box texts and
// operating weight), pavement type and subgrade, and kept for every later
// table: an aircraft that does not change is not rated again.
class FleetClassifier {
public:
    // `fleet` is the fleet the table was made of, in its order. A stop
    // request ends the work between two ratings, leaving the cells not
    // reached as they were; the ratings made are kept. Never throws but for
    // want of memory.
    void classify(FleetTable& table, const std::vector<FleetAircraft>& fleet,
                  std::stop_token stop = {});

    // Ratings computed so far, for tests.
    std::size_t ratingsComputed() const { return computed_; }

private:
    std::map<std::string, Answer> ratings_;
    std::size_t computed_ = 0;
};

}  // namespace pavechart
