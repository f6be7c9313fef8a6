#pragma once

namespace pavechart {

// Clears the upper halves of the processor's AVX registers, where it has them.
//
// Qt's raster painting fills pixels with AVX code that leaves those halves
// in use; until they are cleared, every SSE instruction of the plain C++ code
// (the chart computations and models are built for SSE2) pays for merging
// them, and a chart command computed after a paint runs at half its speed or
// less. Called where a chart command starts to draw.
void clearUpperVectorState();

}  // namespace pavechart
