#pragma once

namespace pavechart {

// Scale arithmetic of the rigid chart: plain inputs, plain outputs.
// Thicknesses in mm, bearing moduli in MPa/m, stresses in MPa.

// Factor that carries the stress curve sampled at K = 10 MPa/m to the
// modulus K: the model's stress depends on h and K only through h^3 / K and a
// factor 1 / h^2, so the stress at thickness c * h on modulus c^3 * 10 is the
// stress at h on 10 divided by c^2.
struct ModulusScale {
    double c = 1;   // (K / 10)^(1/3): thickness factor
    double c2 = 1;  // c * c: stress divisor
};

// The scale for modulus K. Throws RunTimeFailure (InvalidArgument) for a
// negative K, Overflow for a non-finite one.
ModulusScale modulusscale(double K);

// Lower end of the thickness scales from the thinnest slab of the chart
// (5.5 MPa, K = 170): 10 * R(thinnest / 10 - 0.5), where R rounds halves to
// even into a 16-bit integer and the product is a 16-bit integer too. Below
// the thickness in 10 mm steps, except that an exact multiple of 10 with an
// odd tens count drops by 10 (230 gives 220, 240 stays 240). Throws
// RunTimeFailure (Overflow) outside the 16-bit range.
double thicknessscalemin(double thinnest);

// Step of the thickness scales: the first of 5, 10, ..., 100 mm for which
// the fifteen grid divisions above `minimum` reach strictly above
// `required` (the 3.5 MPa slab of the maximum weight on K = 10).
struct ThicknessScale {
    int step = 0;        // mm per division; 105 when none up to 100 fits
    double maximum = 0;  // minimum + 15 * step; 0 when none fits
};
ThicknessScale thicknessscalestep(double minimum, double required);

}  // namespace pavechart
