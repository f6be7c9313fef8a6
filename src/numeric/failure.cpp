/*
 * Gives each FailureKind its short name and builds RunTimeFailure, whose what() text is that name,
 * ": " and the detail, while kind() and detail() stay readable apart; fail throws one naming the
 * failing step.
 */
#include "numeric/failure.h"

#include <utility>

namespace pavechart {

const char* failureKindName(FailureKind kind) {
    switch (kind) {
        case FailureKind::Overflow:
            return "overflow";
        case FailureKind::DivisionByZero:
            return "division by zero";
        case FailureKind::InvalidArgument:
            return "invalid argument";
        case FailureKind::IndexOutOfRange:
            return "index out of range";
    }
    // Reached only for a value outside the four enumerators, such as an integer cast to
    // FailureKind.
    return "unknown";
}

RunTimeFailure::RunTimeFailure(FailureKind kind, std::string detail)
    : std::runtime_error(std::string(failureKindName(kind)) + ": " + detail),
      kind_(kind),
      detail_(std::move(detail)) {}

void fail(FailureKind kind, const char* where) {
    throw RunTimeFailure(kind, where);
}

}  // namespace pavechart
