// F12's picture: its name, where it goes, and the word on screen after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/notices/ScreenshotNotice.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

using content::ScreenshotNotice;

TEST(ScreenshotNotice, NamesTheFileByDateAndLevel) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 25, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7;
    EXPECT_EQ(ScreenshotNotice::fileName(t, "career-3"), "skyhop-2026-12-25-090507-career-3.png");
    // Both dots, the slash and the space each become a dash: "../x y" turns into "---x-y", and the
    // joining dash makes four.
    EXPECT_EQ(ScreenshotNotice::fileName(t, "../x y"), "skyhop-2026-12-25-090507----x-y.png")
        << "no folder escapes";
    EXPECT_EQ(ScreenshotNotice::fileName(t, ""), "skyhop-2026-12-25-090507.png");
}

TEST(ScreenshotNotice, F12AsksTheBackendAndSaysWhatHappened) {
    engine::Runtime rt;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "skyhop-shot-test";
    // Clears what an earlier run left, so the folder really is missing at the first press.
    std::filesystem::remove_all(dir);
    std::vector<std::string> asked;
    bool write = true;
    auto& notice = ScreenshotNotice::attach(
        dir.string(),
        [&](std::string path, std::function<void(bool)> done) {
            asked.push_back(path);
            if (write) std::ofstream(path) << "png";
            done(write);
        },
        [] { return std::string("race-2"); });
    auto press = [&] {
        engine::Input::setKey(engine::KeyCode::F12, true);
        rt.runFrame(1.0 / 60.0);
        engine::Input::setKey(engine::KeyCode::F12, false);
        rt.runFrame(1.0 / 60.0);
    };
    press();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::filesystem::path(asked[0]).parent_path(), dir) << "the folder is made when missing";
    EXPECT_NE(asked[0].find("-race-2.png"), std::string::npos);
    EXPECT_TRUE(notice.showing());
    EXPECT_EQ(notice.message(), "Screenshot saved: " + asked[0]);
    press(); // within the same second: a name of its own, never over the first
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[1], asked[0]);
    write = false;
    press();
    EXPECT_EQ(notice.message(), "The screenshot could not be written");
    // Half a second past the time the message stays up.
    rt.advanceSeconds(ScreenshotNotice::kShownSeconds + 0.5, 1.0 / 60.0);
    EXPECT_FALSE(notice.showing());
    std::filesystem::remove_all(dir);
}
