#pragma once
// Held around a callback that code outside the frame loop fires (a test or a bot pressing a
// button): a scene load the callback asks for waits until the callback is over, as it would
// inside a frame, instead of destroying the button while its click is still running.
#include "engine/core/Runtime.h"

namespace engine {

class DeferredChanges {
  public:
    DeferredChanges() { Runtime::current().beginDeferral(); }
    ~DeferredChanges() { Runtime::current().endDeferral(); }
    DeferredChanges(const DeferredChanges&) = delete;
    DeferredChanges& operator=(const DeferredChanges&) = delete;
};

} // namespace engine
