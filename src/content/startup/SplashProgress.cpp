/*
 * Turns start-up progress into a fill that only grows: finished steps and waited time give up to
 * 0.3 each, then the menu load takes over.
 */
#include "content/startup/SplashProgress.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/startup/SplashScript.h"

namespace content {

void SplashProgress::onStart() {
    started_ = engine::Time::time();
}

void SplashProgress::onUpdate() {
    if (!splash) return;
    float p = 0.3f * static_cast<float>(splash->stepsDone()) / static_cast<float>(SplashScript::kSteps);
    const float waited = delaySeconds > 0 ? (engine::Time::time() - started_) / delaySeconds : 1.0f;
    p += 0.3f * std::clamp(waited, 0.0f, 1.0f);
    // Replaces the sum above once a load exists: a load at 0.5 shows 0.6 + 0.4 * 0.5 = 0.8.
    if (const auto& op = splash->menuLoad()) p = 0.6f + 0.4f * (op->isDone ? 1.0f : op->progress);
    progress_ = std::max(progress_, std::clamp(p, 0.0f, 1.0f)); // never runs backwards
    if (fill) fill->setFillAmount(progress_);
}

} // namespace content
