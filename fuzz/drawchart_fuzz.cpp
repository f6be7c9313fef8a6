// Fuzz target: 46 arbitrary box texts through the four chart commands'
// drawing sequences, from getinputs to the last label, on one record kept
// between them as the input window keeps it: the flexible chart on screen and
// on paper, then the rigid chart on screen and on paper. Each draws on a fresh
// surface (a screen command starts with `reset`, as the chart window is made
// afresh) and may end in a RunTimeFailure. Any other way out is a fault and
// aborts: a crash, a sanitizer report, another exception, a hang, or an
// operation with a coordinate, size or value that is not finite.
//
// The surface checks each operation as it is made instead of recording it: a
// whole chart is tens of thousands of operations, and keeping them only to
// look at them once cost more than drawing them.
//
// Texts are measured with fixed metrics: the fuzz build has no fonts, and the
// sequences must survive any measurement a font could give.
//
// Input: as chartcalc_fuzz (inputtexts.h).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "aircraft/aircraftdata.h"
#include "charts/chartcatalogue.h"
#include "charts/drawingsurface.h"
#include "charts/textmetrics.h"
#include "fixedmetrics.h"
#include "inputtexts.h"
#include "numeric/failure.h"

namespace {

using namespace pavechart;

using fuzz::FixedMetrics;

void requireFinite(double value) {
    if (!std::isfinite(value)) std::abort();
}

void requireFinite(const SurfaceOp& op) {
    for (const double v : {op.x, op.y, op.x1, op.y1, op.x2, op.y2, op.w, op.h, op.r, op.aspect,
                           op.size, op.value, op.beforeX, op.beforeY, op.afterX, op.afterY}) {
        requireFinite(v);
    }
}

// Paints nothing; every operation is checked once it has taken effect.
class CheckingSurface : public DrawingSurface {
public:
    using DrawingSurface::DrawingSurface;

protected:
    void paintLine(double, double, double, double, Colour) override {}
    void paintBox(double, double, double, double) override {}
    void paintFilledBox(double, double, double, double, Colour) override {}
    void paintEllipse(double, double, double, double) override {}
    void paintText(double, double, std::string_view) override {}
    void onOperation(const SurfaceOp& op) override { requireFinite(op); }
};

void draw(ChartKind kind, Device device, AircraftData& aircraft, const InputTexts& texts,
          const TextMetrics& metrics) {
    CheckingSurface surface(metrics);
    try {
        if (device == Device::Screen) surface.reset();
        drawChart(surface, kind, device, aircraft, texts);
    } catch (const RunTimeFailure&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTexts texts = fuzz::splitTexts(data, size);
    const FixedMetrics metrics;
    AircraftData aircraft;
    for (const ChartKind kind : {ChartKind::Flexible, ChartKind::Rigid}) {
        for (const Device device : {Device::Screen, Device::Paper})
            draw(kind, device, aircraft, texts, metrics);
    }
    return 0;
}
