// The window's one-time word that progress is not being saved.
#include <gtest/gtest.h>

#include <memory>

#include "content/notices/SaveStatusNotice.h"
#include "engine/core/GameObject.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace {

// A store whose storage comes and goes on the test's word.
class FlakyStore : public engine::MemoryPrefsStore {
  public:
    bool writable = true;
    bool saving() const override { return writable; }
};

class SaveStatusNoticeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto s = std::make_unique<FlakyStore>();
        store = s.get();
        rt.setPrefs(std::move(s));
        rt.scenes().registerScene(1, "one", [](engine::Scene&) { engine::GameObject::create("One"); });
        rt.scenes().registerScene(2, "two", [](engine::Scene&) { engine::GameObject::create("Two"); });
        rt.scenes().loadScene(1);
        notice = engine::Ref<content::SaveStatusNotice>(&content::SaveStatusNotice::attach());
    }
    void seconds(double s) { rt.advanceSeconds(s, 1.0 / 64.0); }

    engine::Runtime rt;
    FlakyStore* store = nullptr;
    engine::Ref<content::SaveStatusNotice> notice;
};

} // namespace

TEST_F(SaveStatusNoticeTest, ShownOnceWhenSavingStopsOverEveryScene) {
    seconds(1.0);
    EXPECT_FALSE(notice->showing());
    store->writable = false;
    seconds(0.1);
    EXPECT_TRUE(notice->showing());
    rt.scenes().loadScene(2); // a new scene does not hide it
    seconds(1.0);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->showing());
    seconds(content::SaveStatusNotice::kShownSeconds);
    EXPECT_FALSE(notice->showing()) << "said once, not for ever";
    seconds(20.0);
    EXPECT_FALSE(notice->showing()) << "not again while saving is still off";

    store->writable = true; // saving comes back: nothing to say
    seconds(0.1);
    EXPECT_FALSE(notice->showing());
    store->writable = false; // and is lost again: said again
    seconds(0.1);
    EXPECT_TRUE(notice->showing());
    store->writable = true; // back before the time is up: gone at once
    seconds(0.1);
    EXPECT_FALSE(notice->showing());
}
