#pragma once

#include <string_view>
#include <vector>

#include "charts/drawingsurface.h"

namespace pavechart {

// A surface that paints nothing and keeps the display list: every operation
// in the order it ran, as SurfaceOp records in device units (see SurfaceOp for
// the fields each operation fills). printnumber is one PrintNumber record
// holding the value and the text it printed. An operation that fails records
// nothing.
class RecordingSurface : public DrawingSurface {
public:
    // Room for a whole chart up front: a traced chart records tens of
    // thousands of operations, and growing the list as it goes would copy it
    // over and over.
    explicit RecordingSurface(const TextMetrics& metrics) : DrawingSurface(metrics) {
        ops_.reserve(kExpectedOps);
    }

    const std::vector<SurfaceOp>& ops() const { return ops_; }
    // Which operations ran, in order.
    std::vector<SurfaceOpKind> kinds() const;
    // The operations of this kind, in order.
    std::vector<SurfaceOp> opsOf(SurfaceOpKind kind) const;
    void clear() { ops_.clear(); }

protected:
    void paintLine(double, double, double, double, Colour) override {}
    void paintBox(double, double, double, double) override {}
    void paintFilledBox(double, double, double, double, Colour) override {}
    void paintEllipse(double, double, double, double) override {}
    void paintText(double, double, std::string_view) override {}
    void onOperation(const SurfaceOp& op) override { ops_.push_back(op); }

private:
    static constexpr std::size_t kExpectedOps = 1 << 15;
    std::vector<SurfaceOp> ops_;
};

}  // namespace pavechart
