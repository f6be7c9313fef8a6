/*
 * Solves, for one Hankel parameter m at a time, the surface and interface conditions of the
 * layered system for four coefficients per finite layer and two for the half-space, then evaluates
 * stresses and vertical strain at the chosen depth. The constructor fixes the layer tops, the
 * depth's layer and the system size. at() fills the augmented matrix with the terms of basis and
 * carried, calls solve, and reads the solution back from the matrix's last column. Each call
 * rebuilds the matrix from zero, so calls for different m are independent.
 */
#include "models/layered/transformed.h"

#include <cmath>
#include <utility>

#include "numeric/failure.h"

namespace pavechart::layered {
namespace {

// Coefficients of a layer: A e^{m(z - bottom)}, C m(z - bottom) e^{m(z - bottom)},
// B e^{-m(z - top)}, D m(z - top) e^{-m(z - top)} of the Love stress function
// (over m^3). The half-space keeps only B and D, the terms that decay downward.
constexpr int kGrowing = 0;
// The half-space's two unknowns are basis functions 2 and 3 stored in its columns 0 and 1, hence
// this offset is subtracted wherever a half-space column is formed.
constexpr int kHalfSpaceFirst = 2;

// The four quantities carried across an interface, for one basis function
// whose derivatives over m^j are d[0..3].
struct Carried {
    // sigmaZ and w must match at every interface; tau and u only at bonded ones, while a
    // frictionless interface sets tau to zero on each face.
    double sigmaZ, tau, w, u;
};

Carried carried(const Layer& layer, const double d[4]) {
    const double nu = layer.poisson;
    const double compliance = (1 + nu) / layer.modulus;
    return {(1 - nu) * d[3] - (2 - nu) * d[1], nu * d[2] + (1 - nu) * d[0],
            compliance * ((1 - 2 * nu) * d[2] - 2 * (1 - nu) * d[0]), compliance * d[1]};
}

}  // namespace

TransformedSolver::TransformedSolver(const Structure& structure, double z)
    : structure_(structure), z_(z) {
    checkStructure(structure_);
    const int count = static_cast<int>(structure_.layers.size());
    tops_.resize(count);
    for (int i = 1; i < count; ++i)
        tops_[i] = tops_[i - 1] + structure_.layers[i - 1].thickness;
    layer_ = layerAt(structure_, z);
    // Four per finite layer and two for the half-space, matched by two surface rows and four per
    // interface: three layers give 10 unknowns and a 10 x 11 matrix.
    unknowns_ = 4 * count - 2;
    matrix_.assign(static_cast<std::size_t>(unknowns_) * (unknowns_ + 1), 0.0);
}

// d[k][j]: the j-th z-derivative over m^j of basis function k at depth z.
void TransformedSolver::basis(int layer, double z, double m, double d[4][4]) const {
    const bool halfSpace = layer + 1 == static_cast<int>(structure_.layers.size());
    if (!halfSpace) {
        // zeta = m (z - bottom) is at most zero inside the layer and eta below is at least zero,
        // so each exponential is at most 1.
        const double zeta = m * (z - (tops_[layer] + structure_.layers[layer].thickness));
        const double e = std::exp(zeta);
        for (int j = 0; j < 4; ++j)
            d[0][j] = e;
        for (int j = 0; j < 4; ++j)
            d[1][j] = (j + zeta) * e;
    } else {
        for (int j = 0; j < 4; ++j)
            d[0][j] = d[1][j] = 0;
    }
    const double eta = m * (z - tops_[layer]);
    const double e = std::exp(-eta);
    d[2][0] = e;
    d[2][1] = -e;
    d[2][2] = e;
    d[2][3] = -e;
    d[3][0] = eta * e;
    d[3][1] = (1 - eta) * e;
    d[3][2] = (eta - 2) * e;
    d[3][3] = (3 - eta) * e;
}

void TransformedSolver::solve() {
    const int n = unknowns_;
    const int width = n + 1;
    double* a = matrix_.data();
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(a[row * width + col]) > std::fabs(a[pivot * width + col])) pivot = row;
        // Only an exactly zero pivot fails; partial pivoting has already chosen the largest entry
        // in the column.
        if (a[pivot * width + col] == 0.0)
            fail(FailureKind::DivisionByZero, "layered elastic interface conditions");
        if (pivot != col)
            for (int k = col; k < width; ++k)
                std::swap(a[col * width + k], a[pivot * width + k]);
        const double inverse = 1.0 / a[col * width + col];
        for (int row = col + 1; row < n; ++row) {
            const double factor = a[row * width + col] * inverse;
            if (factor == 0.0) continue;
            for (int k = col; k < width; ++k)
                a[row * width + k] -= factor * a[col * width + k];
        }
    }
    // Back substitution overwrites the right-hand column, so its row i ends holding unknown i,
    // which at() reads as the coefficient of column i.
    for (int row = n - 1; row >= 0; --row) {
        double sum = a[row * width + n];
        for (int k = row + 1; k < n; ++k)
            sum -= a[row * width + k] * a[k * width + n];
        a[row * width + n] = sum / a[row * width + row];
    }
}

TransformedResponse TransformedSolver::at(double m) {
    const int count = static_cast<int>(structure_.layers.size());
    const int width = unknowns_ + 1;
    // put accumulates with +=, and solve left the matrix reduced, so it is cleared before each m.
    std::fill(matrix_.begin(), matrix_.end(), 0.0);
    double d[4][4];
    auto column = [](int layer, int k) { return 4 * layer + k; };
    auto put = [&](int row, int layer, int k, double value) {
        matrix_[row * width + column(layer, k)] += value;
    };
    // With one layer the surface layer is the half-space, so only its decaying basis functions 2
    // and 3 enter, in columns 0 and 1.
    const int firstBasis0 = count == 1 ? kHalfSpaceFirst : kGrowing;
    // Surface: unit compressive normal traction, no shear.
    basis(0, 0.0, m, d);
    for (int k = firstBasis0; k < 4; ++k) {
        const Carried c = carried(structure_.layers[0], d[k]);
        put(0, 0, k - (count == 1 ? kHalfSpaceFirst : 0), c.sigmaZ);
        put(1, 0, k - (count == 1 ? kHalfSpaceFirst : 0), c.tau);
    }
    // The sigmaZ row's right-hand side is -1, a unit compression; the shear row's stays 0 from the
    // clearing.
    matrix_[0 * width + unknowns_] = -1.0;
    for (int i = 0; i + 1 < count; ++i) {
        const double zi = tops_[i + 1];
        const int row = 2 + 4 * i;
        // Deflections are compared in the units of the upper layer's modulus,
        // so every row of the system is of order one.
        const double scale = structure_.layers[i].modulus;
        const bool bonded = structure_.interfaces[i] == Interface::Bonded;
        for (int side = 0; side < 2; ++side) {
            const int layer = i + side;
            const bool halfSpace = layer + 1 == count;
            // Each continuity row reads upper layer minus lower layer equals zero.
            const double sign = side == 0 ? 1.0 : -1.0;
            basis(layer, zi, m, d);
            for (int k = halfSpace ? kHalfSpaceFirst : 0; k < 4; ++k) {
                const Carried c = carried(structure_.layers[layer], d[k]);
                const int kk = halfSpace ? k - kHalfSpaceFirst : k;
                put(row, layer, kk, sign * c.sigmaZ);
                put(row + 1, layer, kk, sign * c.w * scale);
                if (bonded) {
                    put(row + 2, layer, kk, sign * c.tau);
                    put(row + 3, layer, kk, sign * c.u * scale);
                } else {
                    // Frictionless: row + 2 takes the upper face's shear and row + 3 the lower's,
                    // each unsigned and set to zero on its own.
                    put(row + 2 + side, layer, kk, c.tau);
                }
            }
        }
    }
    solve();

    basis(layer_, z_, m, d);
    const bool halfSpace = layer_ + 1 == count;
    double sum[4] = {0, 0, 0, 0};
    for (int k = halfSpace ? kHalfSpaceFirst : 0; k < 4; ++k) {
        const int kk = halfSpace ? k - kHalfSpaceFirst : k;
        const double coefficient = matrix_[column(layer_, kk) * width + unknowns_];
        for (int j = 0; j < 4; ++j)
            sum[j] += coefficient * d[k][j];
    }
    const Layer& layer = structure_.layers[layer_];
    const double nu = layer.poisson;
    TransformedResponse r;
    r.sigmaZ = (1 - nu) * sum[3] - (2 - nu) * sum[1];
    r.sigmaR0 = nu * sum[3] + (1 - nu) * sum[1];
    r.sigmaT0 = nu * (sum[3] - sum[1]);
    r.horizontal = sum[1];
    r.tauRZ = nu * sum[2] + (1 - nu) * sum[0];
    r.epsZ = (1 + nu) / layer.modulus * ((1 - 2 * nu) * sum[3] - 2 * (1 - nu) * sum[1]);
    return r;
}

}  // namespace pavechart::layered
