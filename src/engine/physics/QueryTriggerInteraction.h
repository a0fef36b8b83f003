#pragma once
// Whether a query sees trigger colliders.
namespace engine {

enum class QueryTriggerInteraction { Ignore, Collide };

} // namespace engine
