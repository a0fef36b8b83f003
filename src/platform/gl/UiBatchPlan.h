#pragma once
// Groups the UI's items into as few draws as the blending order allows. Items come back to
// front; an item joins the first batch of its kind (texture and program) that is drawn after
// every earlier item it overlaps, so each pixel still blends its items in the list's order
// while labels and panels far apart share one draw.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class UiBatchPlan {
  public:
    struct Box {
        float x0, y0, x1, y1; // screen pixels
    };
    void clear();
    // The batch the item goes into (batches are drawn in their number's order).
    size_t place(uint64_t kind, Box box);
    size_t batches() const { return kinds_.size(); }
    uint64_t kind(size_t batch) const { return kinds_[batch]; }

  private:
    struct Placed {
        size_t batch;
        Box box;
    };
    std::vector<Placed> placed_;
    std::vector<uint64_t> kinds_;
};

} // namespace platform
