#pragma once
// Sits on a landscape scene's root and answers where things are in it: the ground height,
// the runways, the named anchors (see LandscapeLayout). Content code finds the loaded one with
// LandscapeInfo::current().
#include <memory>

#include "content/landscape/LandscapeLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content {

class LandscapeInfo : public engine::Component {
  public:
    explicit LandscapeInfo(std::shared_ptr<const LandscapeLayout> layout) : layout_(std::move(layout)) {}

    const LandscapeLayout& layout() const { return *layout_; }
    const std::shared_ptr<const LandscapeLayout>& shared() const { return layout_; }

    // The active landscape in the loaded scenes, or null. Asked every frame by the level's
    // helpers, so the last one found is kept while it stays active instead of searching every
    // object of the scene each time.
    static LandscapeInfo* current();

  private:
    std::shared_ptr<const LandscapeLayout> layout_;
    static inline engine::Ref<LandscapeInfo> last_;
};

} // namespace content
