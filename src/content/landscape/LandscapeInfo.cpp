#include "content/landscape/LandscapeInfo.h"

#include "engine/core/GameObject.h"

namespace content {

LandscapeInfo* LandscapeInfo::current() {
    return engine::GameObject::findObjectOfType<LandscapeInfo>();
}

} // namespace content
