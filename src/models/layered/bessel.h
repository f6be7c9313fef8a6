// Bessel functions of the first kind, orders 0 and 1, for the Hankel integrals.
#pragma once

#include <cmath>

namespace pavechart::layered {

// The C library's fast double-precision J0 and J1.
inline double besselJ0(double x) {
    return ::j0(x);
}
inline double besselJ1(double x) {
    return ::j1(x);
}

}  // namespace pavechart::layered
