#include "platform/gl/UiBatchPlan.h"

namespace platform {

void UiBatchPlan::clear() {
    placed_.clear();
    kinds_.clear();
}

size_t UiBatchPlan::place(uint64_t kind, Box b) {
    // A pixel of margin: boxes that only touch may still share an edge pixel.
    b = {b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
    size_t after = 0; // the batch of the last earlier item this one overlaps
    for (const Placed& p : placed_)
        if (p.batch > after && p.box.x0 < b.x1 && b.x0 < p.box.x1 && p.box.y0 < b.y1 && b.y0 < p.box.y1)
            after = p.batch;
    size_t batch = after;
    while (batch < kinds_.size() && kinds_[batch] != kind)
        ++batch;
    if (batch == kinds_.size()) kinds_.push_back(kind);
    placed_.push_back({batch, b});
    return batch;
}

} // namespace platform
