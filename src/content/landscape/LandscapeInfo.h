#pragma once
// Sits on a landscape scene's root and answers where things are in it: the ground height,
// the runways, the named anchors (see LandscapeLayout). Content code finds the loaded one with
// LandscapeInfo::current().
#include <memory>

#include "content/landscape/LandscapeLayout.h"
#include "engine/core/Component.h"

namespace content {

class LandscapeInfo : public engine::Component {
  public:
    explicit LandscapeInfo(std::shared_ptr<const LandscapeLayout> layout) : layout_(std::move(layout)) {}

    const LandscapeLayout& layout() const { return *layout_; }
    const std::shared_ptr<const LandscapeLayout>& shared() const { return layout_; }

    // The active landscape in the loaded scenes, or null.
    static LandscapeInfo* current();

  private:
    std::shared_ptr<const LandscapeLayout> layout_;
};

} // namespace content
