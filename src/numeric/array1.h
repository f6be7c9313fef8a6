#pragma once

#include <array>
#include <cstddef>

#include "numeric/failure.h"

namespace pavechart {

// A read-only view of a 1-based table: entries 1 to size(). Reading outside
// them is an index failure, never a clamp.
template <typename T>
class Table1 {
public:
    constexpr Table1(const T* first, int size) : first_(first), size_(size) {}

    int size() const noexcept { return size_; }

    constexpr const T& operator[](int i) const {
        if (i < 1 || i > size_) fail(FailureKind::IndexOutOfRange, "table index");
        return first_[i - 1];
    }

private:
    const T* first_;
    int size_;
};

// A fixed-size array indexed from 1 to N (tires 1..20, load levels 1..5, the
// scan tables 1..40...). Values start zero-filled. Access outside 1..N throws
// an index failure, as the charts' arithmetic requires.
template <typename T, int N>
class Array1 {
public:
    static constexpr int size() noexcept { return N; }

    constexpr T& operator[](int i) {
        check(i);
        return items_[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        check(i);
        return items_[static_cast<std::size_t>(i - 1)];
    }

    // The whole array as a bounded read-only view (for interpolate and friends).
    Table1<T> table() const noexcept { return Table1<T>(items_.data(), N); }
    operator Table1<T>() const noexcept { return table(); }  // NOLINT(google-explicit-constructor)

    // Unchecked storage, for loops that cannot leave the bounds (0-based).
    T* data() noexcept { return items_.data(); }
    const T* data() const noexcept { return items_.data(); }

    bool operator==(const Array1&) const = default;

private:
    static constexpr void check(int i) {
        if (i < 1 || i > N) fail(FailureKind::IndexOutOfRange, "array index");
    }

    std::array<T, N> items_{};
};

}  // namespace pavechart
