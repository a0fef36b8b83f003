// The landscape's automatic-landing sequence puts the current aircraft on the landing path.
#include "managerTestScene.h"

#include <algorithm>

#include "engine/anim/SplineFollower.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/Log.h"

using namespace career_test;

namespace {
// Has no behaviour of its own; it exists to have an object on which the tests can start the
// landing routine.
struct SequenceRunner : engine::Behaviour {};

class LevelLandingPath : public CareerSceneTest {
  protected:
    std::vector<std::string> lines;
    engine::Log::Sink old;
    Ref<engine::SplinePath> path;
    Ref<SequenceRunner> runner;

    void SetUp() override {
        CareerSceneTest::SetUp();
        // The sink captures this fixture, so the previous one is kept and put back in TearDown;
        // otherwise later log lines would be written into a destroyed object.
        old = engine::Log::setSink([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
        loadCareer(5, 3);
        frame(2); // the landscape is in
        // An assertion, not an expectation, because the next lines dereference the instance.
        ASSERT_TRUE(Level::instance);
        path = Ref<engine::SplinePath>(&GameObject::create("Approach").addComponent<engine::SplinePath>());
        Level::instance->path = path;
        runner = Ref<SequenceRunner>(&GameObject::create("Runner").addComponent<SequenceRunner>());
    }
    void TearDown() override { engine::Log::setSink(old); }
    // Matches a whole log line, not a part of one.
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};
} // namespace

TEST_F(LevelLandingPath, GivesTheAircraftsFollowerThePathAfterAShortWait) {
    // Index 3 is the same number as the second argument of loadCareer in SetUp.
    auto& follower = s.planes[3]->addComponent<engine::SplineFollower>();
    runner->startRoutine(Level::instance->kk());
    seconds(0.75);
    // The path is still missing at 0.75 s and present at 0.85 s, so the wait ends between the two.
    EXPECT_FALSE(follower.path());
    EXPECT_FALSE(logged("dsd3"));
    seconds(0.1);
    EXPECT_EQ(follower.path().get(), path.get());
    EXPECT_FLOAT_EQ(follower.followSpeed(), 90.0f);
    EXPECT_TRUE(logged("dsd3"));
    EXPECT_TRUE(logged("shdjkhsd"));
}

TEST_F(LevelLandingPath, WithoutTheAircraftTheSequenceEndsAtOnce) {
    // Removed before the routine starts. One second is longer than the normal wait, so the absent
    // log lines show that the sequence ended early and was not merely still waiting.
    running().planes[3] = nullptr;
    runner->startRoutine(Level::instance->kk());
    seconds(1.0);
    EXPECT_FALSE(logged("dsd3"));
    EXPECT_FALSE(logged("shdjkhsd"));
}
