#pragma once
// While a batch is open, newly active objects wait; when it closes, every component of the
// batch is awoken before any is enabled, as when a whole scene loads. Builders of
// multi-object things (an aircraft, a level) open one so no component wakes half-built.
namespace engine {

class BuildBatch {
  public:
    BuildBatch();
    ~BuildBatch();
    BuildBatch(const BuildBatch&) = delete;
    BuildBatch& operator=(const BuildBatch&) = delete;
};

} // namespace engine
