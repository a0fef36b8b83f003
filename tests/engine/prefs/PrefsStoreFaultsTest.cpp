// The store under faults: a full disk, a read-only folder or file, an unreadable file, damage
// twice in one second, writes failing and coming back, and the grouping of writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "support/FaultVfs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, just as an empty file does.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names are a finished copy, so a caller may delete files while walking the result.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// What another program sees in the file right now (the store under test keeps its own copy).
int32_t onDisk(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    // -1 stays when the file cannot be opened or has no prefs table; a missing row gives 0. A test
    // that expects 0 therefore also checks that the table is already there.
    int32_t v = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        }
        // The statement has to go before the connection, since sqlite3_close refuses while one is
        // open. Both calls accept null, so the failed paths end here too.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return v;
}

// Gives each test an empty folder named after the process and the test, and collects log lines so
// that tests can count messages. Stores are made by the tests themselves, since most faults must
// be in place before the file is opened.
class StoreFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("skyhop-faults-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.sqlite").string();
        old = Log::setSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
        Log::setSink(old);
        // The flag is static and would otherwise carry over into the next test.
        test_support::FaultVfs::diskFull = false;
        // A mount point cannot be removed, so the unmount comes before remove_all. MNT_DETACH lets
        // it succeed even while something still has a file open there.
        if (mounted) umount2(dir.c_str(), MNT_DETACH);
        // A test that skips halfway can leave the folder read-only, and then its files could not
        // be deleted.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void writeGoodSave() {
        // The store is local, so it is closed by the time the caller looks at the file or changes
        // its permissions.
        SqlitePrefsStore s(path);
        s.setInt("TotalScore", 12345);
        s.setInt("Plane4", 1);
        s.setInt("7", 1);
    }
    void expectGoodSave(const PrefsStore& s) {
        EXPECT_EQ(s.getInt("TotalScore"), 12345);
        EXPECT_EQ(s.getInt("Plane4"), 1);
        EXPECT_EQ(s.getInt("7"), 1);
    }
    // Counts lines that contain the text; a line that has it twice counts once.
    int countLines(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos;
        return n;
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> lines;
    Log::Sink old;
    bool mounted = false;
};

// Runs `body` in a child process as an unprivileged user (root passes every permission check,
// so a read-only folder is only read-only to someone else). The child's exit status is the
// number of checks that failed; 77 means this machine cannot drop privileges.
int asUnprivilegedUser(const std::function<int()>& body) {
    pid_t child = fork();
    if (child == 0) {
        // Only root has anything to drop; another user is already held to the file permissions.
        if (geteuid() == 0) {
            const gid_t nogroup = 65534;
            const uid_t nobody = 65534;
            // The groups go first: once the user id has changed, the process may no longer change
            // its groups.
            if (setgroups(0, nullptr) != 0 || setresgid(nogroup, nogroup, nogroup) != 0 ||
                setresuid(nobody, nobody, nobody) != 0)
                _exit(77);
        }
        // _exit leaves without running the exit handlers and buffers copied from the test process.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal becomes 100 plus its number, so a crash with signal 11 gives 111 and is
    // mistaken for neither success (0) nor the skip value 77.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

} // namespace

// Uses a real 512k file system, so the failure comes from the kernel and not from FaultVfs.
TEST_F(StoreFaults, AFullDiskKeepsEverySaveAndWritesOnceThereIsRoomAgain) {
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here (needs root): " << std::strerror(errno);
    mounted = true;
    writeGoodSave();
    const std::string saved = readBytes(path);
    {
        // Fill the disk to the last byte.
        std::ofstream filler(dir / "filler", std::ios::binary);
        std::string block(4096, 'f');
        // The flush pushes each block out at once. When it fails, the stream goes bad and the next
        // write ends the loop.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    lines.clear();
    // The second start must read 12345 again: the 20001 set by the first lived only in that
    // store's memory.
    for (int start = 1; start <= 2; ++start) { // a second start in the same second
        SCOPED_TRACE(start);
        SqlitePrefsStore s(path);
        expectGoodSave(s);
        EXPECT_TRUE(s.movedAsidePath().empty());
        s.setInt("TotalScore", 20000 + start);
        EXPECT_EQ(s.getInt("TotalScore"), 20000 + start);
        EXPECT_FALSE(s.saving());
    }
    EXPECT_GE(countLines("cannot be written"), 1);
    // A full disk must not be taken for damage, or a good save would be moved aside and lost to
    // the player.
    EXPECT_EQ(countLines("damaged"), 0);
    for (const std::string& name : filesIn(dir))
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    EXPECT_EQ(readBytes(path).substr(0, 100), saved.substr(0, 100));

    // Room again: the held-back write goes out at the next try.
    SqlitePrefsStore s(path);
    expectGoodSave(s);
    // With no interval each setInt is a try, so the test need not wait.
    s.setRetryInterval(std::chrono::milliseconds(0));
    s.setInt("Plane5", 1);
    EXPECT_FALSE(s.saving());
    fs::remove(dir / "filler");
    // This one write also carries out Plane5, which was held back while the disk was full.
    s.setInt("Plane6", 1);
    EXPECT_TRUE(s.saving());
    EXPECT_EQ(s.heldBack(), 0u);
    EXPECT_EQ(onDisk(path, "Plane5"), 1);
    EXPECT_EQ(onDisk(path, "Plane6"), 1);
    // 20001 and 20002 went away with their stores, so the old score still stands.
    EXPECT_EQ(onDisk(path, "TotalScore"), 12345);
}

TEST_F(StoreFaults, WritesThatFailAreHeldToldOnceAndRetried) {
    test_support::FaultVfs::install();
    SqlitePrefsStore s(path);
    s.setRetryInterval(std::chrono::milliseconds(0));
    s.setInt("TotalScore", 500);
    ASSERT_TRUE(s.saving());
    test_support::FaultVfs::diskFull = true;
    lines.clear();
    // Sets 501 to 505 on the same key; memory keeps the last, while the file stays at 500.
    for (int i = 1; i <= 5; ++i)
        s.setInt("TotalScore", 500 + i);
    EXPECT_FALSE(s.saving());
    EXPECT_EQ(s.getInt("TotalScore"), 505);
    EXPECT_EQ(countLines("cannot be written"), 1) << "told once, not at every retry";
    EXPECT_EQ(onDisk(path, "TotalScore"), 500);

    test_support::FaultVfs::diskFull = false;
    // Writing another key is enough to bring the held 505 to the file as well.
    s.setInt("Plane2", 1);
    EXPECT_TRUE(s.saving());
    EXPECT_EQ(countLines("can be written again"), 1);
    EXPECT_EQ(onDisk(path, "TotalScore"), 505);
    EXPECT_EQ(onDisk(path, "Plane2"), 1);

    // Retries wait their interval: failing again right after, nothing is tried before it.
    s.setRetryInterval(std::chrono::hours(1));
    test_support::FaultVfs::diskFull = true;
    s.setInt("Plane3", 1);
    EXPECT_FALSE(s.saving());
    // Taken after the failed try, so its own writes are not counted. The disk then has room, and
    // an unchanged count shows that nothing was tried.
    const int before = test_support::FaultVfs::writes;
    test_support::FaultVfs::diskFull = false;
    s.setInt("Plane4", 1);
    EXPECT_EQ(test_support::FaultVfs::writes, before);
    // Plane3 and Plane4.
    EXPECT_EQ(s.heldBack(), 2u);
}

TEST_F(StoreFaults, ReadOnlyPlacesKeepTheSaveAndAnUnreadableOneIsNeverWrittenOver) {
    struct Case {
        const char* what;
        fs::perms dirPerms, filePerms;
        bool damaged;
        bool readable;
    };
    const fs::perms ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms rox = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const fs::perms rwx = fs::perms::all;
    // `readable` says whether the saved values can be expected back; the last two cases check only
    // that the file is left alone and that new values work in memory.
    const Case cases[] = {
        {"read-only folder", rox,
         ro | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, false, true},
        {"read-only file", rwx, ro, false, true},
        {"unreadable file", rwx, fs::perms::none, false, false},
        {"damaged file in a read-only folder", rox, ro, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(dir, rwx);
        for (const std::string& name : filesIn(dir))
            fs::remove(dir / name);
        if (c.damaged) {
            std::ofstream(path, std::ios::binary) << std::string(4096, 'Z');
        } else {
            writeGoodSave();
        }
        // Read before the permissions are taken away, for the comparison at the end of the case.
        const std::string bytes = readBytes(path);
        const auto before = filesIn(dir);
        fs::permissions(path, c.filePerms);
        fs::permissions(dir, c.dirPerms);
        // The store is opened inside the child, after the privileges are dropped. A failed EXPECT
        // there would not reach this process, so the child counts failures and returns the number.
        const int failed = asUnprivilegedUser([&] {
            int bad = 0;
            SqlitePrefsStore s(path);
            s.setRetryInterval(std::chrono::milliseconds(0));
            if (c.readable) bad += s.getInt("TotalScore") != 12345 || s.getInt("Plane4") != 1;
            // The store must know that it cannot save before the first write is made.
            bad += s.saving();
            s.setInt("TotalScore", 777); // kept in memory for this run
            bad += s.getInt("TotalScore") != 777;
            s.setInt("Plane9", 1);
            bad += s.saving();
            return bad;
        });
        if (failed == 77) GTEST_SKIP() << "cannot run a child as an unprivileged user here";
        EXPECT_EQ(failed, 0);
        // Opened up again so that the checks below can read the file even when the tests do not
        // run as root.
        fs::permissions(dir, rwx);
        fs::permissions(path, rwx);
        const auto after = filesIn(dir);
        // New files are allowed as long as none is an aside copy; the old ones must all remain.
        for (const std::string& name : before)
            EXPECT_TRUE(after.count(name)) << name << " is gone";
        for (const std::string& name : after)
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(readBytes(path), bytes);
    }
}

TEST_F(StoreFaults, DamagedFilesNeverShareAnAsideName) {
    std::vector<std::string> asides;
    for (int i = 0; i < 3; ++i) { // all within one second
        // The stream is a temporary and closes at the end of the statement, so the store finds the
        // whole file. Each round uses its own letter, A, B, then C.
        std::ofstream(path, std::ios::binary) << std::string(4096, static_cast<char>('A' + i));
        SqlitePrefsStore s(path);
        ASSERT_FALSE(s.movedAsidePath().empty());
        asides.push_back(s.movedAsidePath());
    }
    ASSERT_EQ(std::set<std::string>(asides.begin(), asides.end()).size(), asides.size());
    // Distinct names are not enough: the letters show that no later file replaced an earlier one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readBytes(asides[static_cast<size_t>(i)]), std::string(4096, static_cast<char>('A' + i)));
}

TEST_F(StoreFaults, GroupedWritesReachTheFileTogetherAtTheEndOfTheGroup) {
    SqlitePrefsStore s(path);
    s.beginGroup("level complete");
    s.setInt("StarMode1", 3);
    s.beginGroup("inner");
    s.setInt("TotalScore", 4000);
    // Ending the inner group writes nothing, because the outer one is still open.
    s.endGroup();
    EXPECT_EQ(s.getInt("TotalScore"), 4000) << "reads see writes at once";
    EXPECT_EQ(onDisk(path, "StarMode1"), 0);
    EXPECT_EQ(onDisk(path, "TotalScore"), 0);
    s.setInt("4", 1);
    s.endGroup();
    EXPECT_EQ(onDisk(path, "StarMode1"), 3);
    EXPECT_EQ(onDisk(path, "TotalScore"), 4000);
    EXPECT_EQ(onDisk(path, "4"), 1);
    s.setInt("5", 1); // outside a group: at once
    EXPECT_EQ(onDisk(path, "5"), 1);
}

namespace {
// Writes two values in its update and looks at the file in its late update.
class TwoWrites : public Behaviour {
  public:
    std::string path;
    // Starts at -1 so that a late update that never ran is not taken for the expected 0.
    int32_t seenInLateUpdate = -1;

  protected:
    void onUpdate() override {
        Prefs::setInt("StarMode1", 3);
        Prefs::setInt("TotalScore", 4000);
    }
    void onLateUpdate() override { seenInLateUpdate = onDisk(path, "TotalScore"); }
};
} // namespace

TEST_F(StoreFaults, AFrameStoresItsWritesInOneStepBeforeItEnds) {
    Runtime rt;
    rt.setPrefs(std::make_unique<SqlitePrefsStore>(path));
    auto& w = GameObject::create("Writer").addComponent<TwoWrites>();
    w.path = path;
    rt.runFrame(1.0 / 60.0);
    // The late update ran after both writes and still found no row: they were held until the end
    // of the frame.
    EXPECT_EQ(w.seenInLateUpdate, 0);
    EXPECT_EQ(onDisk(path, "StarMode1"), 3);
    EXPECT_EQ(onDisk(path, "TotalScore"), 4000);
    {
        PrefsGroup g("purchase");
        Prefs::setInt("Plane3", 1);
        Prefs::setInt("TotalScore", 1000);
        // The group is still open, so the file has the old score; the closing brace lets both
        // writes out.
        EXPECT_EQ(onDisk(path, "TotalScore"), 4000);
    }
    EXPECT_EQ(onDisk(path, "TotalScore"), 1000);
    EXPECT_EQ(onDisk(path, "Plane3"), 1);
}
