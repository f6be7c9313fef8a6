/*
 * Reads back a RecordingSurface's display list: its operation kinds in order, or copies of the
 * operations of one kind in order.
 */
#include "charts/recordingsurface.h"

namespace pavechart {

std::vector<SurfaceOpKind> RecordingSurface::kinds() const {
    std::vector<SurfaceOpKind> result;
    result.reserve(ops_.size());
    for (const SurfaceOp& op : ops_)
        result.push_back(op.kind);
    return result;
}

std::vector<SurfaceOp> RecordingSurface::opsOf(SurfaceOpKind kind) const {
    std::vector<SurfaceOp> result;
    for (const SurfaceOp& op : ops_) {
        // A kind that never ran gives an empty list.
        if (op.kind == kind) result.push_back(op);
    }
    return result;
}

}  // namespace pavechart
