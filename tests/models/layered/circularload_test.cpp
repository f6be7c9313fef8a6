/*
 * Tests the layered elastic solver's stresses under a uniform circular load against results worked
 * out apart from it: a one-layer half-space checked against the point-load solution summed over
 * the disc and against closed forms on the axis, and a stack of equal bonded layers that must
 * reproduce that half-space. Each test builds a HankelKernel for one structure and one depth, then
 * asks for responses at a list of radii under a load given as radius and pressure. Compression is
 * negative, as the closed forms show.
 */
#include "models/layered/circularload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/tablerows.h"
#include "models/layered/gausslegendre.h"

namespace pavechart::layered {
namespace {

using testing::CaseName;

constexpr double kPi = std::numbers::pi;

// One layer and no interfaces: the reference structure the layered test must reduce to.
Structure halfSpace(double modulus, double poisson) {
    return Structure{{Layer{0, modulus, poisson}}, {}};
}

// The stresses of a uniform circular load on a half-space, summed from the
// point-load solution over the loaded circle by a plain two-dimensional
// quadrature: independent of the Hankel integrals under test.
PointResponse boussinesqDisk(double a, double q, double nu, double e, double r, double z) {
    // Nodes on [-1, 1] map to rho in [0, a] and phi in [0, pi]. Only the half disc with y >= 0 is
    // integrated, because the field point lies on the x axis.
    const GaussLegendre rule = makeGaussLegendre(48);
    PointResponse sum;
    double sx = 0, sy = 0, sz = 0;
    for (int i = 0; i < 48; ++i) {
        const double rho = 0.5 * a * (1 + rule.nodes[i]);
        for (int j = 0; j < 48; ++j) {
            const double phi = 0.5 * kPi * (1 + rule.nodes[j]);
            // Area element: the Jacobians a/2 and pi/2 of the two maps times rho, doubled so that
            // one piece also stands for its mirror below the x axis.
            const double w = 0.25 * a * kPi * rule.weights[i] * rule.weights[j] * rho * 2;
            const double p = q * w;  // the point force of this piece (both half-discs)
            // Offset from the piece at (rho cos phi, rho sin phi) to the field point at (r, 0, z).
            const double dx = r - rho * std::cos(phi);
            const double dy = -rho * std::sin(phi);
            const double s = std::hypot(dx, dy);
            const double big = std::hypot(s, z);
            // Radial and tangential stresses of the point force, in a polar frame centred on the
            // piece.
            const double srr = p / (2 * kPi) *
                               ((1 - 2 * nu) * (1 / (s * s) - z / (s * s * big)) -
                                3 * s * s * z / std::pow(big, 5));
            const double stt = p / (2 * kPi) * (1 - 2 * nu) *
                               (-1 / (s * s) + z / (s * s * big) + z / std::pow(big, 3));
            // Cosine between that frame's radial direction and x; rotation gives sx = srr c^2 +
            // stt (1 - c^2), and sy the other way round.
            const double c = dx / s;
            // The mirror half-disc gives the same x and y stresses at y = 0.
            sx += srr * c * c + stt * (1 - c * c);
            sy += srr * (1 - c * c) + stt * c * c;
            sz += -3 * p * z * z * z / (2 * kPi * std::pow(big, 5));
        }
    }
    sum.sigmaR = sx;
    sum.sigmaT = sy;
    sum.sigmaZ = sz;
    // Hooke's law for the vertical strain, with both horizontal stresses.
    sum.epsZ = (sz - nu * (sx + sy)) / e;
    return sum;
}

struct HalfSpaceCase {
    const char* name;
    double r;
    double z;
};

class HalfSpaceResponses : public ::testing::TestWithParam<HalfSpaceCase> {};

// Off the axis, against the point-load solution summed over the circle.
TEST_P(HalfSpaceResponses, MatchThePointLoadSolutionSummedOverTheCircle) {
    const HalfSpaceCase& c = GetParam();
    const double a = 150, q = 0.7, e = 200, nu = 0.35;
    // The last two arguments bound the load radius and the radii asked for; the refusal test shows
    // larger values are rejected.
    const HankelKernel kernel(halfSpace(e, nu), c.z, a, 1000);
    const std::vector<double> radii{c.r};
    const PointResponse got = kernel.responses({a, q}, radii)[0];
    const PointResponse want = boussinesqDisk(a, q, nu, e, c.r, c.z);
    EXPECT_NEAR(got.sigmaZ, want.sigmaZ, 1e-5 * q);
    EXPECT_NEAR(got.sigmaR, want.sigmaR, 1e-5 * q);
    EXPECT_NEAR(got.sigmaT, want.sigmaT, 1e-5 * q);
    EXPECT_NEAR(got.epsZ, want.epsZ, 1e-5 * q / e);
    // The strain-only call must agree with the full responses far more tightly than either agrees
    // with the quadrature.
    EXPECT_NEAR(kernel.verticalStrains({a, q}, radii)[0], got.epsZ, 1e-9 * q / e);
}

INSTANTIATE_TEST_SUITE_P(Points, HalfSpaceResponses,
                         ::testing::Values(HalfSpaceCase{"InsideShallow", 75, 100},
                                           HalfSpaceCase{"AtTheEdge", 150, 200},
                                           HalfSpaceCase{"Outside", 400, 300},
                                           HalfSpaceCase{"FarOutside", 900, 250}),
                         CaseName());

// On the axis the uniform circular load has closed forms.
TEST(HalfSpaceAxis, MatchesTheClosedForms) {
    const double a = 10, q = 1.5, e = 80, nu = 0.4;
    for (const double z : {1.0, 5.0, 10.0, 30.0, 100.0}) {
        const HankelKernel kernel(halfSpace(e, nu), z, a, 0);
        const std::vector<double> axis{0.0};
        const PointResponse p = kernel.responses({a, q}, axis)[0];
        // Example at z = a = 10: z/big = 0.7071 and its cube is 0.3536, so sz = -1.5 * 0.6464 =
        // -0.970; with nu = 0.4, sr = -0.75 * (1.8 - 1.980 + 0.354) = -0.130.
        const double big = std::hypot(a, z);
        const double sz = -q * (1 - std::pow(z / big, 3));
        const double sr = -q / 2 * ((1 + 2 * nu) - 2 * (1 + nu) * z / big + std::pow(z / big, 3));
        EXPECT_NEAR(p.sigmaZ, sz, 1e-6 * q) << "z = " << z;
        EXPECT_NEAR(p.sigmaR, sr, 1e-6 * q) << "z = " << z;
        // On the axis, radial and tangential stress coincide.
        EXPECT_NEAR(p.sigmaT, sr, 1e-6 * q) << "z = " << z;
        // With both horizontal stresses equal to sr, Hooke's law reduces to (sz - 2 nu sr) / e.
        EXPECT_NEAR(p.epsZ, (sz - 2 * nu * sr) / e, 1e-6 * q / e) << "z = " << z;
    }
}

// Layers of one material bonded together are the half-space again: the
// interface conditions must pass every response through unchanged. Made
// frictionless, the same layers deflect more below the load.
TEST(LayersOfOneMaterial, BondedAreTheHalfSpace) {
    const Layer layer{120, 300, 0.3};
    // Thicknesses 120, 80 and 120 put the interfaces at depths 120 and 200. The depths below lie
    // inside the top layer, on the first interface, inside the middle layer and in the bottom
    // layer.
    const Structure three{{layer, Layer{80, 300, 0.3}, layer},
                          {Interface::Bonded, Interface::Bonded}};
    const std::vector<double> radii{0, 100, 250};
    for (const double z : {60.0, 120.0, 170.0, 260.0}) {
        const auto layered = HankelKernel(three, z, 150, 250).responses({150, 0.7}, radii);
        const auto single =
            HankelKernel(halfSpace(300, 0.3), z, 150, 250).responses({150, 0.7}, radii);
        for (std::size_t i = 0; i < radii.size(); ++i) {
            EXPECT_NEAR(layered[i].sigmaZ, single[i].sigmaZ, 1e-9) << z << " " << radii[i];
            EXPECT_NEAR(layered[i].sigmaR, single[i].sigmaR, 1e-9) << z << " " << radii[i];
            EXPECT_NEAR(layered[i].tauRZ, single[i].tauRZ, 1e-9) << z << " " << radii[i];
            // Strains carry 1/E = 1/300, so their tolerance is tighter.
            EXPECT_NEAR(layered[i].epsZ, single[i].epsZ, 1e-11) << z << " " << radii[i];
        }
    }
}

TEST(HankelKernel, RefusesWhatItCannotIntegrate) {
    const Structure s = halfSpace(100, 0.3);
    // A depth of zero is refused.
    EXPECT_THROW(HankelKernel(s, 0.0, 10, 10), std::invalid_argument);
    // A Poisson's ratio of 0.5 is refused.
    EXPECT_THROW(HankelKernel(Structure{{Layer{0, 100, 0.5}}, {}}, 5, 10, 10),
                 std::invalid_argument);
    // An upper layer of zero thickness is refused.
    EXPECT_THROW(
        HankelKernel(Structure{{Layer{0, 100, 0.3}, Layer{0, 50, 0.3}}, {Interface::Bonded}}, 5, 10,
                     10),
        std::invalid_argument);
    const HankelKernel kernel(s, 5, 10, 10);
    const std::vector<double> tooFar{11};
    // Radius 11 exceeds the 10 given at construction.
    EXPECT_THROW(kernel.verticalStrains({5, 1}, tooFar), std::invalid_argument);
    const std::vector<double> axis{0};
    // Load radius 12 exceeds the 10 given at construction.
    EXPECT_THROW(kernel.verticalStrains({12, 1}, axis), std::invalid_argument);
}

}  // namespace
}  // namespace pavechart::layered
