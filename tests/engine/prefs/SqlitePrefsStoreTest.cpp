/*
 * Checks that integers put in the SQLite store outlive the store object and a killed process, and
 * that a damaged file is set aside for a fresh one. The file tests write through one store, close
 * it or kill its process, then open another on the same path, so that what they read comes from
 * the file and not from memory. The in-memory store is tested without files, mainly for copies and
 * moves that must not share entries.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder and keeps the log lines, which the damage test searches for
// paths.
class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("skyhop-prefs-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite").string();
        old = Log::setSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        // The sink points into this fixture and must not outlive it.
        Log::setSink(old);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string path;
    std::vector<std::string> lines;
    Log::Sink old;
};

} // namespace

TEST_F(PrefsFileTest, AbsentKeysReadZeroAndValuesSurviveReopening) {
    {
        SqlitePrefsStore s(path);
        EXPECT_EQ(s.getInt("TotalScore"), 0);
        EXPECT_FALSE(s.hasKey("TotalScore"));
        s.setInt("TotalScore", 500);
        s.setInt("TotalScore", 4000);
        s.setInt("7", 1);
        // The lowest int32 value; written this way because 2147483648 alone does not fit an int.
        s.setInt("neg", -2147483647 - 1);
    }
    SqlitePrefsStore s(path);
    EXPECT_EQ(s.getInt("TotalScore"), 4000);
    EXPECT_EQ(s.getInt("7"), 1);
    EXPECT_EQ(s.getInt("neg"), -2147483647 - 1);
    EXPECT_TRUE(s.movedAsidePath().empty());
}

TEST_F(PrefsFileTest, KeysAreDataNeverSql) {
    // Pasted into a statement, the quote would end the string and the rest would drop the table.
    // Reading "ok" back shows that the table is still there.
    const std::string nasty = "x', 1); DROP TABLE prefs; --";
    {
        SqlitePrefsStore s(path);
        s.setInt(nasty, 42);
        s.setInt("ok", 1);
    }
    SqlitePrefsStore s(path);
    EXPECT_EQ(s.getInt(nasty), 42);
    EXPECT_EQ(s.getInt("ok"), 1);
}

TEST_F(PrefsFileTest, AValueWrittenSurvivesSigkillRightAfterTheWrite) {
    // The child sends one byte after its writes have returned, and the parent blocks on it, so the
    // kill cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened in the child, since an SQLite connection must not be carried across a fork.
        SqlitePrefsStore s(path);
        s.setInt("TotalScore", 3500);
        s.setInt("5", 1);
        char ok = 1;
        (void)!write(ready[1], &ok, 1);
        for (;;)
            pause(); // killed here, with no chance to close anything
    }
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure the child was killed and did not end by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    SqlitePrefsStore s(path);
    EXPECT_EQ(s.getInt("TotalScore"), 3500);
    EXPECT_EQ(s.getInt("5"), 1);
}

TEST_F(PrefsFileTest, DamagedFileIsMovedAsideAndTheGameStartsFresh) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string validPrefix;
    {
        SqlitePrefsStore s(path);
        for (int i = 0; i < 200; ++i)
            s.setInt("key" + std::to_string(i), i);
    }
    {
        std::ifstream in(path, std::ios::binary);
        validPrefix.assign(std::istreambuf_iterator<char>(in), {});
        // Keeps the first third: the file starts like a real database but its later pages are
        // missing.
        validPrefix.resize(validPrefix.size() / 3);
    }
    const Case cases[] = {{"garbage", std::string(4096, '\x5a')}, {"truncated", validPrefix}, {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's aside file and database, so each case starts alone.
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            std::ofstream out(path, std::ios::binary);
            out << c.bytes;
        }
        // Drops earlier messages, so the last line checked below comes from this opening.
        lines.clear();
        SqlitePrefsStore s(path);
        ASSERT_FALSE(s.movedAsidePath().empty());
        EXPECT_TRUE(fs::exists(s.movedAsidePath()));
        EXPECT_EQ(s.getInt("key5"), 0);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(path), std::string::npos);
        EXPECT_NE(lines.back().find(s.movedAsidePath()), std::string::npos);
        s.setInt("FT", 1); // and the fresh store works
        // Opened while the first store still is, so the value must already be in the file.
        SqlitePrefsStore again(path);
        EXPECT_EQ(again.getInt("FT"), 1);
    }
}

TEST(MemoryPrefs, AbsentReadsZero) {
    MemoryPrefsStore m;
    EXPECT_EQ(m.getInt("x"), 0);
    m.setInt("x", -3);
    EXPECT_EQ(m.getInt("x"), -3);
}

// Copies and moves each read and write their own entries, through the lookup and the ordered list alike.
TEST(MemoryPrefs, CopiesAndMovesKeepTheirOwnEntries) {
    MemoryPrefsStore a;
    for (int i = 0; i < 50; ++i)
        a.setInt("key" + std::to_string(i), i);
    MemoryPrefsStore copy(a);
    MemoryPrefsStore assigned;
    assigned.setInt("stale", 9);
    assigned = a;
    a.setInt("key7", 700);
    a.setInt("new", 1);
    // Both copies were made before key7 became 700, so they still hold 7.
    for (MemoryPrefsStore* m : {&copy, &assigned}) {
        EXPECT_EQ(m->getInt("key7"), 7);
        EXPECT_FALSE(m->hasKey("new"));
        m->setInt("key8", 800);
        // Written by key and read through values(): both views must belong to the same object.
        EXPECT_EQ(m->values().at("key8"), 800);
    }
    EXPECT_FALSE(assigned.hasKey("stale"));
    // The 800 written to the copies must not reach the source.
    EXPECT_EQ(a.getInt("key8"), 8);

    MemoryPrefsStore moved(std::move(a));
    MemoryPrefsStore moveAssigned;
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned.getInt("key7"), 700);
    moveAssigned.setInt("key49", -1);
    EXPECT_EQ(moveAssigned.values().at("key49"), -1);
    // The 50 keys plus "new"; changing key7 and key49 adds no entries.
    EXPECT_EQ(moveAssigned.values().size(), 51u);
}
