/*
 * Validates a layered structure and locates depths in it by running sums of layer thicknesses from
 * the surface.
 */
#include "models/layered/structure.h"

#include <cmath>
#include <stdexcept>

namespace pavechart::layered {

void checkStructure(const Structure& structure) {
    const auto count = structure.layers.size();
    if (count == 0) throw std::invalid_argument("a layered structure needs at least one layer");
    if (structure.interfaces.size() != count - 1)
        throw std::invalid_argument(
            "a layered structure needs one interface between each two layers");
    for (std::size_t i = 0; i < count; ++i) {
        const Layer& layer = structure.layers[i];
        // The last layer's thickness is never checked, as it is the half-space; a NaN in any
        // checked value fails its comparison and throws.
        if (i + 1 < count && !(layer.thickness > 0 && std::isfinite(layer.thickness)))
            throw std::invalid_argument("a layer above the half-space needs a positive thickness");
        if (!(layer.modulus > 0 && std::isfinite(layer.modulus)))
            throw std::invalid_argument("a layer needs a positive modulus");
        if (!(layer.poisson >= 0 && layer.poisson < 0.5))
            throw std::invalid_argument("a layer's Poisson ratio must lie in [0, 0.5)");
    }
}

double layerBottom(const Structure& structure, int i) {
    double z = 0;
    for (int k = 0; k <= i; ++k)
        z += structure.layers[k].thickness;
    return z;
}

int layerAt(const Structure& structure, double z) {
    const int last = static_cast<int>(structure.layers.size()) - 1;
    double bottom = 0;
    // Example: thicknesses 100 and 200 over a half-space give layer 0 for z = 100, layer 1 for 150
    // or 300, and layer 2 for 301; zero or negative depths give layer 0.
    for (int i = 0; i < last; ++i) {
        bottom += structure.layers[i].thickness;
        if (z <= bottom) return i;
    }
    return last;
}

}  // namespace pavechart::layered
