// Responses of a layered structure to one uniform circular load, at any radius.
#pragma once

#include <span>
#include <vector>

#include "models/layered/besselsweep.h"
#include "models/layered/structure.h"
#include "models/layered/transformed.h"

namespace pavechart::layered {

// A uniform pressure on a circle at the surface (compression for a positive
// pressure), in the units of the structure.
struct CircularLoad {
    double radius = 0;
    double pressure = 0;
};

// Stresses and strains at one point, positive in tension. Radial and
// tangential are about the centre of the load; at the centre they are equal.
struct PointResponse {
    double sigmaZ = 0;
    double sigmaR = 0;
    double sigmaT = 0;
    double tauRZ = 0;
    double epsZ = 0;
    double epsR = 0;
    double epsT = 0;
};

// The transformed solution at one depth, sampled at the quadrature nodes of
// the Hankel integrals (8-point Gauss-Legendre panels on [0, 36 / z]). Built
// once per structure and depth; then any load up to `maxLoadRadius` at any
// radius up to `maxRadius` is integrated from it.
class HankelKernel {
public:
    // z > 0 (the integrals converge through the decay with depth).
    HankelKernel(const Structure& structure, double z, double maxLoadRadius, double maxRadius);

    // Every response at each radius (0 <= radius <= maxRadius).
    std::vector<PointResponse> responses(const CircularLoad& load,
                                         std::span<const double> radii) const;
    // The vertical strain alone at each radius: the cheapest response.
    std::vector<double> verticalStrains(const CircularLoad& load,
                                        std::span<const double> radii) const;

private:
    void checkLoad(const CircularLoad& load) const;

    Layer layer_;  // the layer the depth lies in
    double maxLoadRadius_;
    double maxRadius_;
    double panel_ = 0;  // width of the quadrature panels
    std::vector<double> m_;
    std::vector<double> weight_;
    std::vector<TransformedResponse> values_;
    BesselJ0Sum sumJ0_;
};

}  // namespace pavechart::layered
