/*
 * Answers from the remembered landscape while it is usable; when none is found, the next call
 * searches again.
 */
#include "content/landscape/LandscapeInfo.h"

#include "engine/core/GameObject.h"

namespace content {

LandscapeInfo* LandscapeInfo::current() {
    if (LandscapeInfo* l = last_.get(); l && !l->destroyRequested() && l->gameObject().activeInHierarchy())
        return l;
    last_ = engine::GameObject::findObjectOfType<LandscapeInfo>();
    return last_.get();
}

} // namespace content
