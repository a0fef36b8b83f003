#pragma once
// The first scene's flow: adapts the rendering size to the device, starts the analytics
// consent checks and the consent form, and after TimeDelay seconds loads the menu, or on the
// very first start shows the profile window whose continue button loads it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {
class Text;
}
class UmpManagerz;

class SplashScript : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> setTrueAtStart;
    std::vector<engine::Ref<engine::GameObject>> setFalseAtStart;
    engine::Ref<UmpManagerz> _UmpManagerz;
    int32_t TimeDelay = 0;
    engine::Ref<engine::Text> nameplace, ageplace;
    engine::Ref<engine::GameObject> nameindicator, ageindicator;
    engine::Ref<engine::GameObject> Avatarwindow;
    engine::Ref<engine::GameObject> LoadingScreen;
    std::vector<engine::Ref<engine::GameObject>> Avatars;
    double screenwidth = 0, screenHeight = 0;
    std::string consentIdentifier;
    bool isOptInConsentRequired = false;

    void SetScreenSettings();
    void AnalyticsConsentGDPR();
    void AnalyticsConsentPIPL();
    void LoadAvatar();
    void LoadScene();
    void Avatarclicked(int32_t j);

    // The menu's asynchronous load once it was asked for (the loading bar follows it).
    const std::shared_ptr<engine::AsyncOperation>& menuLoad() const { return menuLoad_; }
    // How many of the start-up steps have answered (resolution, the two analytics checks).
    int stepsDone() const { return stepsDone_; }
    static constexpr int kSteps = 3;

  protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void loadMenu();
    std::shared_ptr<engine::AsyncOperation> menuLoad_;
    int stepsDone_ = 0;
};
