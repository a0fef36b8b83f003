#include "game/missions/manager3.h"

engine::Ref<manager3> manager3::instance;

void manager3::onStart() {
    instance = this;
}

void manager3::CheckPointHandler(engine::Ref<engine::Rigidbody>) {}
void manager3::NotificationFunc() {}
void manager3::LandingSound() {}
void manager3::LandingSoundFunc() {
    islanded = true;
}
void manager3::LandUP() {
    islanded = false;
}
void manager3::LandedOnSpot() {
    islanded = true;
    InArea = true;
}
void manager3::allothercameraoffDestroy() {
    if (CockCamera) CockCamera->setActive(false);
}
void manager3::Fail() {}
void manager3::MissonComp() {
    complete = true;
}
void manager3::lvlcompleteHandler(engine::Ref<engine::Rigidbody>) {}
void manager3::calculatepostion(bool opponentFinished) {
    if (opponentFinished) {
        ++counter;
        return;
    }
    if (counter > 0) Fail();
}
void manager3::OnDropButton() {}
void manager3::DropWater() {}
void manager3::DropGoods() {}
void manager3::WaterAidKit() {}
void manager3::CollectWaterFunc() {}
void manager3::CollectedWaterFunc() {}
void manager3::letsplay() {}
void manager3::StartBtn_Click() {}
void manager3::Pause() {}
void manager3::PauseRes() {}
void manager3::restart() {}
void manager3::Next() {}
void manager3::Skip() {}
void manager3::Menufunc() {}
