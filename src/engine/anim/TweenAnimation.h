#pragma once
// A designer-set sequence of relative moves, turns and scalings that plays whenever the
// component becomes enabled (from wherever the object is then). Each step adds its share
// every frame, so the moves compose with anything else that moves the object, and a step
// always ends having added exactly its amount. Follows the time scale.
#include <functional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TweenKind { Move, Rotate, Scale, Wait };

struct TweenStep {
    TweenKind kind = TweenKind::Move;
    Vector3 amount;        // units, degrees (euler, applied about the object's own axes) or scale added
    float duration = 1.0f; // seconds; 0 applies at once
    Ease ease = Ease::Linear;
    Space space = Space::Self; // moves: along the object's own axes or the world's
    bool withPrevious = false; // starts together with the step before instead of after it
};

class TweenAnimation : public Behaviour {
  public:
    // Building (returns *this for chaining): anim.move({0, 0, 200}, 3).rotate({0, 90, 0}, 1).
    TweenAnimation& move(Vector3 by, float seconds, Ease ease = Ease::Linear, Space space = Space::Self);
    TweenAnimation& rotate(Vector3 eulerBy, float seconds, Ease ease = Ease::Linear);
    TweenAnimation& scale(Vector3 by, float seconds, Ease ease = Ease::Linear);
    TweenAnimation& wait(float seconds);
    // Makes the last added step run alongside the one before it.
    TweenAnimation& together();
    void addStep(const TweenStep& step);
    void clearSteps();
    const std::vector<TweenStep>& steps() const { return steps_; }

    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    float delay() const { return delay_; } // seconds before the first step
    void setDelay(float d) { delay_ = d > 0.0f ? d : 0.0f; }
    // Seconds from the first step's start to the last step's end.
    float duration() const;

    bool isPlaying() const { return playing_; }
    // Starts over from the first step, from where the object is now.
    void restart();
    void stop() { playing_ = false; }

    // Called each time the sequence reaches its end (every pass when looping).
    std::function<void()> onComplete;

  protected:
    void onEnable() override { restart(); }
    void onUpdate() override;

  private:
    float startOf(size_t i) const;
    void applyUpTo(float t);

    std::vector<TweenStep> steps_;
    std::vector<float> done_; // eased progress already applied, per step
    std::vector<float> starts_;
    bool loop_ = false;
    float delay_ = 0.0f;
    bool playing_ = false;
    double clock_ = 0.0; // seconds since the first step's start (negative during the delay)
};

} // namespace engine
