#include "game/missions/manager2.h"

engine::Ref<manager2> manager2::instance;
int manager2::Counter = 0;

void manager2::onStart() {
    instance = this;
}

void manager2::CheckPointHandler(engine::Ref<engine::Rigidbody>) {}
void manager2::NotificationFunc() {}
void manager2::LandingSound() {}
void manager2::LandingSoundFunc() {
    islanded = true;
}
void manager2::LandUP() {
    islanded = false;
}
void manager2::LandedOnSpot() {
    islanded = true;
    InArea = true;
}
void manager2::allothercameraoffDestroy() {
    if (CockCamera) CockCamera->setActive(false);
}
void manager2::Fail() {}
void manager2::MissonComp() {}
void manager2::lvlcompleteHandler(engine::Ref<engine::Rigidbody>) {}
void manager2::calculatepostion(bool opponentFinished) {
    if (opponentFinished) {
        ++counter;
        return;
    }
    if (counter > 0)
        Fail();
    else
        invoke("MissonComp", 8.8f, [this] { MissonComp(); });
}
void manager2::OnDropButton() {}
void manager2::DropWater() {}
void manager2::DropGoods() {}
void manager2::WaterAidKit() {}
void manager2::CollectWaterFunc() {}
void manager2::CollectedWaterFunc() {}
void manager2::letsplay() {}
void manager2::StartBtn_Click() {}
void manager2::Pause() {}
void manager2::PauseRes() {}
void manager2::restart() {}
void manager2::Next() {}
void manager2::Skip() {}
void manager2::Menufunc() {}
