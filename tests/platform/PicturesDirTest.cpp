// Where F12 puts its pictures: the XDG pictures folder, with the XDG rules for odd values.
#include <gtest/gtest.h>

#include "platform/sdl/PicturesDir.h"

using platform::PicturesEnvironment;

TEST(PicturesDir, FollowsTheXdgRules) {
    struct Case {
        const char* what;
        PicturesEnvironment env;
        const char* expected;
    };
    const Case cases[] = {
        {"the variable wins",
         {"/home/me", "/data/pics", "", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"},
         "/data/pics"},
        {"user-dirs.dirs with $HOME",
         {"/home/me", "", "", "# x\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"},
         "/home/me/Bilder"},
        {"user-dirs.dirs absolute",
         {"/home/me", "", "", "XDG_PICTURES_DIR=\"/srv/photos\"\n"},
         "/srv/photos"},
        {"relative variable ignored", {"/home/me", "pics", "", ""}, "/home/me/Pictures"},
        {"switched-off folder", {"/home/me", "", "", "XDG_PICTURES_DIR=\"$HOME/\"\n"}, "/home/me/Pictures"},
        {"nothing set", {"/home/me", "", "", ""}, "/home/me/Pictures"},
        {"no home at all", {"", "", "", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"}, ""},
        {"relative home", {"me", "", "", ""}, ""},
    };
    // Without an absolute home the answer is empty: the "$HOME/Bilder" row must not turn into
    // "/Bilder", and "me" must not give "me/Pictures".
    for (const Case& c : cases)
        EXPECT_EQ(platform::picturesDir(c.env), c.expected) << c.what;
}
