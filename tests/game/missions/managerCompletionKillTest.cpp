// A level completion is stored all or nothing: a child process finishes a career level on a
// real save file and is killed just before its first write, then before its second, and so on
// until it gets through; after every kill the file holds the state from before the completion
// or the one after it, never a mix (coins paid with the next level still locked).
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/prefs/SqlitePrefsStore.h"
#include "managerTestScene.h"
#include "support/FaultVfs.h"

using namespace career_test;
namespace fs = std::filesystem;

namespace {

struct Stored {
    int32_t unlock4, star, coins, adRequest;
    bool operator==(const Stored&) const = default;
};

Stored read(const std::string& path) {
    engine::SqlitePrefsStore s(path);
    return {s.getInt("4"), s.getInt("StarMode1"), s.getInt("TotalScore"), s.getInt("LvlCompleteAdCallDB")};
}

class managerCompletionKill : public CareerSceneTest {
  protected:
    void SetUp() override {
        CareerSceneTest::SetUp();
        dir = fs::temp_directory_path() / ("skyhop-kill-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // In the child: play level index 3 up to its completion, then complete it with the n-th
    // write from then on never made.
    [[noreturn]] void completeInChild(int killBeforeWrite) {
        test_support::FaultVfs::install();
        rt.setPrefs(std::make_unique<engine::SqlitePrefsStore>(path));
        Keys::setTotalScore(500);
        Keys::setStarMode1(12);
        loadCareer(3, 1);
        seconds(3.0);
        test_support::FaultVfs::writes = 0;
        test_support::FaultVfs::killBeforeWrite = killBeforeWrite;
        running().MissonComp();
        _exit(0);
    }

    fs::path dir;
    std::string path;
};

} // namespace

TEST_F(managerCompletionKill, AKillAtAnyWriteLeavesTheCompletionWholeOrNotAtAll) {
    const Stored before{0, 12, 500, 0}, after{1, 3, 4000, 1};
    int kills = 0;
    for (int n = 1; n <= 500; ++n) {
        SCOPED_TRACE(testing::Message() << "killed before write " << n);
        fs::remove_all(dir);
        fs::create_directories(dir);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) completeInChild(n);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const Stored now = read(path);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(now, after);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++kills;
        EXPECT_TRUE(now == before || now == after)
            << "stored: unlock " << now.unlock4 << ", star " << now.star << ", coins " << now.coins
            << ", ad request " << now.adRequest;
    }
    EXPECT_GE(kills, 2) << "the completion should take several writes to store";
}
