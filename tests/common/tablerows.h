#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pavechart::testing {

// Names each row of a parameterised table after its `name` field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& row) const {
        return row.param.name;
    }
};

}  // namespace pavechart::testing

namespace pavechart {

// Failure messages show a row by its name rather than as raw bytes.
template <typename Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace pavechart
