#pragma once
// The advertising manager on a scripted SDK: a menu scene (number 1) and a level scene
// (number 2), each carrying its own copy of the manager as the real scenes do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/FakeDevice.h"
#include "engine/services/FakeAdSdk.h"
#include "game/ads/AdsCallerManager.h"
#include "game/state/Keys.h"

namespace ads_test {

using engine::AdFormat;
using engine::FakeAdSdk;
using engine::GameObject;
using engine::Ref;

inline constexpr double kFrame = 1.0 / 64.0;

inline AdsCallerManager::AdUnitIds testIds() {
    return {"app", "top", "rect", "inter", "static", "rewarded", "appopen", "mediation"};
}

class AdsTest : public ::testing::Test {
  protected:
    engine::Runtime rt;
    engine::FakeDevice& device = engine::FakeDevice::install();
    FakeAdSdk& sdk = installSdk();
    std::vector<std::string> logLines;
    engine::Log::Sink oldSink;

    void SetUp() override {
        oldSink =
            engine::Log::setSink([this](engine::LogLevel, std::string_view l) { logLines.emplace_back(l); });
        for (int n : {1, 2})
            rt.scenes().registerScene(n, n == 1 ? "mainmenu" : "level", [](engine::Scene&) {
                auto& m = GameObject::create("AdsCallerManager").addComponent<AdsCallerManager>();
                m.androidIds = testIds();
                m.iosIds = {};
            });
    }
    void TearDown() override { engine::Log::setSink(oldSink); }

    static FakeAdSdk& installSdk() {
        auto fake = std::make_unique<FakeAdSdk>();
        FakeAdSdk& ref = *fake;
        engine::AdSdk::install(std::move(fake));
        return ref;
    }

    void frame(int n = 1) { rt.advanceFrames(n, kFrame); }
    void seconds(double t) { rt.advanceSeconds(t, kFrame); }

    // Loads a scene and runs its first frame; the live manager.
    AdsCallerManager& load(int scene) {
        rt.scenes().loadScene(scene);
        frame();
        EXPECT_NE(AdsCallerManager::Instance(), nullptr);
        return *AdsCallerManager::Instance();
    }

    // A manager whose SDK has initialised and whose first loads are out (none answered yet).
    AdsCallerManager& initialised(int scene = 2) {
        AdsCallerManager& m = load(scene);
        seconds(0.25);
        EXPECT_TRUE(sdk.completeInitialization());
        frame();
        return m;
    }

    bool logged(const std::string& line) const {
        for (const auto& l : logLines)
            if (l == line) return true;
        return false;
    }
};

} // namespace ads_test
