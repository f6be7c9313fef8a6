#pragma once

#include <stdexcept>
#include <string>

namespace pavechart {

// What went wrong in the arithmetic of a chart command.
enum class FailureKind {
    Overflow,  // a result outside the double range, or a rounded value outside its integer range
    DivisionByZero,   // a non-zero or zero number divided by zero
    InvalidArgument,  // the square root or logarithm of a value it is not defined for
    IndexOutOfRange,  // an index outside a 1-based table
};

// Short English name of a kind, as shown in logs and by the command-line tool
// ("overflow", "division by zero", "invalid argument", "index out of range").
const char* failureKindName(FailureKind kind);

// The one run-time failure of the charts. It is thrown at the operation that
// fails and ends the running chart command, whose single handler reports it.
// `detail` says where it failed, for logs and the command-line tool.
class RunTimeFailure : public std::runtime_error {
public:
    RunTimeFailure(FailureKind kind, std::string detail);

    FailureKind kind() const noexcept { return kind_; }
    const std::string& detail() const noexcept { return detail_; }

private:
    FailureKind kind_;
    std::string detail_;
};

[[noreturn]] void fail(FailureKind kind, const char* where);

}  // namespace pavechart
