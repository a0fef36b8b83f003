/*
 * Makes one tagged object in a live runtime and finds it by tag.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

TEST(Runtime, CreatesAndFindsAnObject) {
    engine::Runtime rt;
    engine::GameObject::create("A").setTag("T");
    EXPECT_NE(engine::GameObject::findWithTag("T"), nullptr);
}
