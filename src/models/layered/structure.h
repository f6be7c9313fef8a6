// A layered elastic pavement: layers over a half-space, and how they meet.
#pragma once

#include <vector>

namespace pavechart::layered {

// One elastic layer. Any consistent units: the responses come out in the
// units of the moduli and lengths given.
struct Layer {
    double thickness = 0;  // ignored for the last layer, the half-space
    double modulus = 0;    // Young's modulus, > 0
    double poisson = 0;    // 0 <= poisson < 0.5
};

// How a layer rests on the one below it.
enum class Interface {
    Bonded,        // stresses and displacements continuous
    Frictionless,  // normal stress and deflection continuous, no shear on either face
};

// Layers from the surface down; the last one extends without end.
// interfaces[i] joins layers[i] and layers[i + 1].
struct Structure {
    std::vector<Layer> layers;
    std::vector<Interface> interfaces;
};

// Throws std::invalid_argument when the structure cannot be analysed: no
// layer, a mismatched interface count, a finite layer without a positive
// thickness, a modulus not positive, or a Poisson ratio outside [0, 0.5).
void checkStructure(const Structure& structure);

// Depth of the bottom of layers[i] (i below the last layer).
double layerBottom(const Structure& structure, int i);

// The layer a depth lies in; a depth on an interface belongs to the layer above.
int layerAt(const Structure& structure, double z);

}  // namespace pavechart::layered
