/*
 * Checks where save data goes when XDG_DATA_HOME and HOME are set, empty, relative or missing.
 * EnvVar objects change the real process environment and put it back when their scope ends, so the
 * cases do not disturb each other. The fixture supplies a temporary home folder, which the
 * expected paths are built on and which is removed after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/headless/UserDataDir.h"
#include "platform/sdl/SdlPaths.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets one environment variable for the life of the object.
class EnvVar {
  public:
    // Keeps only the pointer to the name, so the name must outlive the object; the tests pass
    // literals. The old value is copied, because a later setenv may invalidate what getenv
    // returned.
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        // An empty old_ means the variable was not set before, which differs from being set to "",
        // so it is unset again.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class UserDataDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test runs going on at the same time out of each other's
        // folder.
        home = fs::temp_directory_path() / ("skyhop-home-" + std::to_string(getpid()));
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }
    fs::path home;
};

TEST_F(UserDataDirTest, AnEmptyOrRelativeDataHomeIsIgnored) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected; // relative to home unless absolute
    };
    const Case cases[] = {
        {std::nullopt, ".local/share"}, {"", ".local/share"},         {"relative/share", ".local/share"},
        {"./share", ".local/share"},    {"/srv/share", "/srv/share"},
    };
    EnvVar h("HOME", home.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        // Lives for one pass only, so each row starts from the environment as it was.
        EnvVar x("XDG_DATA_HOME", c.xdg);
        const std::string expected = c.expected[0] == '/' ? c.expected : (home / c.expected).string();
        EXPECT_EQ(platform::xdgDataHome(), expected);
        EXPECT_EQ(platform::defaultUserDataDir(), expected + "/skyhop");
    }
}

TEST_F(UserDataDirTest, WithoutAnAbsoluteHomeThereIsNoDataHome) {
    EnvVar x("XDG_DATA_HOME", "");
    for (const char* h : {"", "relative-home"}) {
        EnvVar hv("HOME", std::string(h));
        EXPECT_EQ(platform::xdgDataHome(), "");
        // With no usable base the result is a relative folder, not "/skyhop" at the root.
        EXPECT_EQ(platform::defaultUserDataDir(), "skyhop-data");
    }
}

TEST_F(UserDataDirTest, TheWindowedSaveFolderNeverLandsAtTheRoot) {
    EnvVar h("HOME", home.string());
    for (const char* xdg : {"", "relative/share"}) {
        SCOPED_TRACE(xdg);
        EnvVar x("XDG_DATA_HOME", std::string(xdg));
        // Two nested skyhop folders here, where defaultUserDataDir() adds just one.
        const fs::path expected = home / ".local/share/skyhop/skyhop";
        EXPECT_EQ(platform::sdlUserDataDir(), expected.string());
        // Asking for the path also creates the folder, which is why this test needs a home it can
        // write to.
        EXPECT_TRUE(fs::is_directory(expected));
    }
    const fs::path own = home / "own-share";
    EnvVar x("XDG_DATA_HOME", own.string());
    EXPECT_EQ(platform::sdlUserDataDir(), (own / "skyhop/skyhop").string());
}

} // namespace
