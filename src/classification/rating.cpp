/*
 * Twice the load in hundreds of kg: 50,000 lb gives 453.6.
 */
#include "classification/rating.h"

#include "classification/acrunits.h"

namespace pavechart::acr {

double ratingOfDswl(double dswlLb) {
    return 2 * dswlLb * kKgPerLb / 100;
}

}  // namespace pavechart::acr
