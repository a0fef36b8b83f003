/*
 * Forwards questions about a component's place to the GameObject it sits on, so none may be asked
 * before attach() has set gameObject_.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;
Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::compareTag(std::string_view t) const {
    return gameObject_->compareTag(t);
}

} // namespace engine
