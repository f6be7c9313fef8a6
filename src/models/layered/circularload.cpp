/*
 * Samples the transformed layered solution at one depth on Gauss-Legendre nodes in m, then sums
 * those samples against Bessel functions of m a and m r to give the responses to a circular load.
 * The constructor fixes the panels and nodes once; responses and verticalStrains only read them,
 * and each weights every node by J1(m a) for the load given.
 */
#include "models/layered/circularload.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "models/layered/bessel.h"
#include "models/layered/besselsweep.h"
#include "models/layered/gausslegendre.h"

namespace pavechart::layered {
namespace {

// Also the perPanel count handed to BesselJ0Sum, whose panel-to-panel rotation is used only up to
// 32 nodes per panel.
constexpr int kPointsPerPanel = 8;
// The integrands decay as e^{-m z}: beyond m = 36 / z they are below e^-36.
constexpr double kUpperLimitTimesDepth = 36.0;
// At most a quarter of the decay length per panel ...
constexpr double kPanelTimesDepth = 0.25;

}  // namespace

HankelKernel::HankelKernel(const Structure& structure, double z, double maxLoadRadius,
                           double maxRadius)
    : maxLoadRadius_(maxLoadRadius), maxRadius_(maxRadius) {
    // The structure is checked before layerAt, which on an empty layer list would return index -1.
    checkStructure(structure);
    if (!(z > 0 && std::isfinite(z))) throw std::invalid_argument("the depth must be positive");
    // A load radius of zero is refused because pi / (2 maxLoadRadius) below divides by it; an
    // evaluation radius of zero is allowed.
    if (!(maxLoadRadius > 0 && std::isfinite(maxLoadRadius)) ||
        !(maxRadius >= 0 && std::isfinite(maxRadius)))
        throw std::invalid_argument("the load and evaluation radii must be finite and positive");
    layer_ = structure.layers[layerAt(structure, z)];
    // ... and at most half a period of the Bessel functions of m a and m r.
    const double panel = std::min({std::numbers::pi / (maxLoadRadius + maxRadius),
                                   kPanelTimesDepth / z, std::numbers::pi / (2 * maxLoadRadius)});
    const double upper = kUpperLimitTimesDepth / z;
    // Example: z = 10, maxLoadRadius 150, maxRadius 1000 give panel pi / 1150 = 0.002732 (below
    // 0.025 and 0.01047), upper 3.6 and 1318 panels, 10544 nodes; the last panel ends just past
    // the limit. Whenever the depth term governs, the quotient is 36 / 0.25 = 144.
    const int panels = static_cast<int>(std::ceil(upper / panel));
    panel_ = panel;
    const GaussLegendre rule = makeGaussLegendre(kPointsPerPanel);
    TransformedSolver solver(structure, z);
    m_.reserve(static_cast<std::size_t>(panels) * kPointsPerPanel);
    for (int p = 0; p < panels; ++p) {
        const double low = p * panel;
        for (int k = 0; k < kPointsPerPanel; ++k) {
            // Maps the rule's node on [-1, 1] into [low, low + panel]; the weight is scaled by the
            // same half-width.
            const double m = low + 0.5 * panel * (1 + rule.nodes[k]);
            m_.push_back(m);
            weight_.push_back(0.5 * panel * rule.weights[k]);
            values_.push_back(solver.at(m));
        }
    }
}

void HankelKernel::checkLoad(const CircularLoad& load) const {
    if (!(load.radius > 0 && load.radius <= maxLoadRadius_))
        throw std::invalid_argument("the load radius lies outside the kernel's range");
}

std::vector<PointResponse> HankelKernel::responses(const CircularLoad& load,
                                                   std::span<const double> radii) const {
    checkLoad(load);
    std::vector<PointResponse> out;
    out.reserve(radii.size());
    const double nu = layer_.poisson;
    const double e = layer_.modulus;
    std::vector<double> loadFactor(m_.size());
    // The quadrature weight and J1(m a) depend on the load alone, so they are formed once for all
    // radii.
    for (std::size_t k = 0; k < m_.size(); ++k)
        loadFactor[k] = weight_[k] * besselJ1(m_[k] * load.radius);
    for (const double r : radii) {
        if (!(r >= 0 && r <= maxRadius_))
            throw std::invalid_argument("a radius lies outside the kernel's range");
        double sz = 0, sr0 = 0, st0 = 0, h = 0, tau = 0, ez = 0;
        for (std::size_t k = 0; k < m_.size(); ++k) {
            const double m = m_[k];
            const double f = loadFactor[k];
            const double x = m * r;
            const double j0 = x == 0 ? 1.0 : besselJ0(x);
            const double j1 = x == 0 ? 0.0 : besselJ1(x);
            // J1(x) / x tends to 1/2 at the centre.
            const double j1OverX = x > 1e-8 ? j1 / x : 0.5;
            const TransformedResponse& v = values_[k];
            sz += f * v.sigmaZ * j0;
            sr0 += f * v.sigmaR0 * j0;
            st0 += f * v.sigmaT0 * j0;
            h += f * v.horizontal * j1OverX;
            tau += f * v.tauRZ * j1;
            ez += f * v.epsZ * j0;
        }
        const double scale = load.pressure * load.radius;
        PointResponse p;
        p.sigmaZ = scale * sz;
        // The J1(m r) / (m r) term is taken from the radial stress and given to the tangential. At
        // r = 0 each node's sigmaR0 - sigmaT0 equals its horizontal value, and 2 h adds the same
        // amount, so sigmaR equals sigmaT there.
        p.sigmaR = scale * (sr0 - h);
        p.sigmaT = scale * (st0 + h);
        p.tauRZ = scale * tau;
        p.epsZ = scale * ez;
        p.epsR = (p.sigmaR - nu * (p.sigmaT + p.sigmaZ)) / e;
        p.epsT = (p.sigmaT - nu * (p.sigmaR + p.sigmaZ)) / e;
        out.push_back(p);
    }
    return out;
}

std::vector<double> HankelKernel::verticalStrains(const CircularLoad& load,
                                                  std::span<const double> radii) const {
    checkLoad(load);
    std::vector<double> factor(m_.size());
    // Folding epsZ into the factor leaves a plain sum of factor times J0(m r), which BesselJ0Sum
    // evaluates from its table and rotations; it relies on the equal panels laid out in the
    // constructor.
    for (std::size_t k = 0; k < m_.size(); ++k)
        factor[k] = weight_[k] * besselJ1(m_[k] * load.radius) * values_[k].epsZ;
    std::vector<double> out;
    out.reserve(radii.size());
    for (const double r : radii) {
        if (!(r >= 0 && r <= maxRadius_))
            throw std::invalid_argument("a radius lies outside the kernel's range");
        out.push_back(load.pressure * load.radius * sumJ0_(m_, factor, panel_, kPointsPerPanel, r));
    }
    return out;
}

}  // namespace pavechart::layered
