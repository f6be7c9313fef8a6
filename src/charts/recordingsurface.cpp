#include "charts/recordingsurface.h"

namespace pavechart {

std::vector<std::string> RecordingSurface::names() const {
    std::vector<std::string> result;
    result.reserve(ops_.size());
    for (const SurfaceOp& op : ops_)
        result.push_back(op.op);
    return result;
}

std::vector<SurfaceOp> RecordingSurface::opsNamed(std::string_view name) const {
    std::vector<SurfaceOp> result;
    for (const SurfaceOp& op : ops_) {
        if (op.op == name) result.push_back(op);
    }
    return result;
}

}  // namespace pavechart
