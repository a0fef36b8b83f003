#pragma once
// The privacy dialog: shown until it has been answered once, by any of its three buttons.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PrivacyPolicy : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> privacyPolicyDialogue;

    void yesClicked();
    void noClicked();
    void showPrivacyClicked();

  protected:
    void onStart() override;

  private:
    void close();
};
