/*
 * Checks that entering a volume tagged lookat turns off the following camera, points the other
 * view at the aircraft and gives three cameras their own field of view.
 */
#include "ContactsScene.h"
#include "engine/render/Camera.h"
#include "game/cameras/NewCameraView.h"
#include "game/cameras/SmoothFollow.h"

using namespace engine;

namespace {

class ContactsLookAt : public ContactsScene {};

} // namespace

TEST_F(ContactsLookAt, LookAtZoneHandsTheViewToTheCameraPoint) {
    auto& follow = GameObject::create("Follow").addComponent<SmoothFollow>();
    auto& view = GameObject::create("View").addComponent<NewCameraView>();
    // Starts disabled, so finding it enabled later proves the volume did it.
    view.enabled = false;
    auto camera = [](const char* name, const char* tag) -> Camera& {
        GameObject& o = GameObject::create(name);
        if (tag) o.setTag(tag);
        auto& c = o.addComponent<Camera>();
        // A common start of 60 differs from all three expected values.
        c.setFieldOfView(60);
        return c;
    };
    Camera& main = camera("Main", "MainCamera");
    Camera& main2 = camera("Main2", "MainCamera2");
    Camera& boeing = camera("BoeingCamera", nullptr);
    step();

    enter("lookat");
    EXPECT_FALSE(follow.enabled);
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(view.newTarget.get(), plane);
    EXPECT_FLOAT_EQ(main.fieldOfView(), 10.0f);
    EXPECT_FLOAT_EQ(main2.fieldOfView(), 8.0f);
    EXPECT_FLOAT_EQ(boeing.fieldOfView(), 65.0f);
}
