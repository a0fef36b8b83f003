#include <gtest/gtest.h>

#include "content/landscape/SkyLighting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace content {
namespace {

using engine::GameObject;
using engine::SkyKind;

// A landscape built for the night under a level that shows a day sky must be lit by day, also
// when the landscape (with its moon) arrives after the sky was chosen.
TEST(SkyLighting, LightFollowsTheSkyAndALateLandscapesMoon) {
    engine::Runtime rt;
    engine::RenderSettings::reset();
    rt.scenes().registerScene(100, "island", [](engine::Scene&) {
        auto& moon = GameObject::create("Moon").addComponent<engine::Light>();
        moon.setType(engine::LightType::Directional);
        moon.setIntensity(0.45f);
    });
    GameObject::create("Sky Lighting").addComponent<SkyLighting>();
    engine::RenderSettings::setSkybox(engine::Material::sky(SkyKind::Day));
    rt.runFrame(0.02);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), SkyLighting::lightFor(SkyKind::Day).ambient);

    rt.scenes().loadScene("island", engine::LoadSceneMode::Additive);
    rt.runFrame(0.02);
    auto* moon = GameObject::findObjectOfType<engine::Light>();
    ASSERT_NE(moon, nullptr);
    EXPECT_FLOAT_EQ(moon->intensity(), SkyLighting::lightFor(SkyKind::Day).sunIntensity);

    engine::RenderSettings::setSkybox(engine::Material::sky(SkyKind::Storm));
    rt.runFrame(0.02);
    EXPECT_FLOAT_EQ(moon->intensity(), SkyLighting::lightFor(SkyKind::Storm).sunIntensity);
    EXPECT_LT(SkyLighting::lightFor(SkyKind::Storm).sunIntensity,
              SkyLighting::lightFor(SkyKind::Day).sunIntensity);
}

} // namespace
} // namespace content
