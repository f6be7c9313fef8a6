/*
 * Builds the missing answer for a model failure, naming its kind and detail.
 */
#include "evaluation/answer.h"

namespace pavechart {

Answer Answer::failed(const RunTimeFailure& failure) {
    return none(std::string("the model fails: ") + failureKindName(failure.kind()) + " (" +
                failure.detail() + ")");
}

}  // namespace pavechart
