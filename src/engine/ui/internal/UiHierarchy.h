#pragma once
// Facts gathered on the way up from a UI object to its root canvas (inclusive), for answers
// asked of one element outside the draw pass.
namespace engine {

class GameObject;

struct UiHierarchy {
    float alpha = 1.0f;          // canvas groups' alphas multiplied
    bool interactable = true;    // every canvas group interactable
    bool blocksRaycasts = true;  // every canvas group blocks
    bool canvasesEnabled = true; // every canvas on the way enabled
    bool underCanvas = false;    // reached a root canvas

    static UiHierarchy of(const GameObject& obj);
};

} // namespace engine
