// The replay file: what is written is read back to the bit, and a damaged file is refused
// with a reason, never read wrongly and never a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/replay/ReplayFile.h"

namespace {

using content::ReplayHeader;
using content::ReplayWriter;
using engine::TapeEvent;

TapeEvent ev(TapeEvent::Kind k, int a, int b, float x, float y, float z, const char* name = "") {
    TapeEvent e;
    e.kind = k;
    e.a = a;
    e.b = b;
    e.x = x;
    e.y = y;
    e.z = z;
    e.name = name;
    return e;
}

class ReplayFileTest : public ::testing::Test {
  protected:
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("skyhop-replay-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    void TearDown() override { std::remove(path.c_str()); }

    // A small run: two platform inputs, a driver opened before the first frame, its writes in
    // two frames (a name used twice), a first-read value and an absent key, three frames of
    // which two have the same step.
    std::string writeSample() {
        ReplayWriter w;
        std::string error;
        ReplayHeader h;
        h.programVersion = "1.2.3";
        h.levelTablesHash = 0x0123456789abcdefull;
        h.headless = true;
        h.args = {"--level", "career:3", "--autopilot"};
        EXPECT_TRUE(w.open(path, h, error)) << error;
        w.event(ev(TapeEvent::Kind::ScreenSize, 1280, 720, 0, 0, 0), 0);
        w.event(ev(TapeEvent::Kind::SourceOpened, 1, 1, 0, 0, 0, "Autopilot"), 0);
        w.initialPref("currentplane", 4);
        w.initialPref("never", std::nullopt);
        w.frame(0.06);
        w.event(ev(TapeEvent::Kind::OnScreenAxis, 0, 0, -0.3f, 0, 0, "Vertical1"), 1);
        w.event(ev(TapeEvent::Kind::Click, 0, 0, 0, 0, 0, "Canvas/Play"), 1);
        w.frame(0.06);
        w.event(ev(TapeEvent::Kind::Acceleration, 0, 0, 0.1f, -1e-30f, 3.0f), 0);
        w.event(ev(TapeEvent::Kind::Key, 17, 1, 0, 0, 0), 0);
        w.frame(1.0 / 60.0 + 1e-12);
        w.event(ev(TapeEvent::Kind::OnScreenAxis, 0, 0, 1.0f, 0, 0, "Vertical1"), 1);
        w.finish();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ReplayFileTest, ReadsBackWhatWasWrittenToTheBit) {
    const std::string bytes = writeSample();
    std::string error;
    auto r = content::readReplay(path, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->header.programVersion, "1.2.3");
    EXPECT_EQ(r->header.levelTablesHash, 0x0123456789abcdefull);
    EXPECT_TRUE(r->header.headless);
    EXPECT_EQ(r->header.args, (std::vector<std::string>{"--level", "career:3", "--autopilot"}));
    ASSERT_EQ(r->frames.size(), 3u);
    EXPECT_EQ(r->frames[0].step, 0.06);
    EXPECT_EQ(r->frames[1].step, 0.06);
    EXPECT_EQ(r->frames[2].step, 1.0 / 60.0 + 1e-12);
    // Platform input waits for the frame it came before; a driver's goes with its frame.
    ASSERT_EQ(r->frames[0].before.size(), 2u);
    EXPECT_EQ(r->frames[0].before[1].kind, TapeEvent::Kind::SourceOpened);
    EXPECT_EQ(r->frames[0].before[1].name, "Autopilot");
    ASSERT_EQ(r->frames[0].during.size(), 2u);
    EXPECT_EQ(r->frames[0].during[0].first, 1);
    EXPECT_EQ(r->frames[0].during[0].second.x, -0.3f);
    EXPECT_EQ(r->frames[0].during[1].second.name, "Canvas/Play");
    ASSERT_EQ(r->frames[2].before.size(), 2u);
    const TapeEvent& g = r->frames[2].before[0];
    EXPECT_EQ(g.y, -1e-30f);
    EXPECT_EQ(r->frames[2].before[1].a, 17);
    EXPECT_EQ(r->frames[2].during.at(0).second.name, "Vertical1");
    EXPECT_EQ(r->initialPrefs.at("currentplane"), 4);
    EXPECT_FALSE(r->initialPrefs.at("never").has_value());
    // Compact: a frame with the step of the one before is a single byte.
    EXPECT_LT(bytes.size(), 200u);
}

TEST_F(ReplayFileTest, RefusesEveryCutAndEveryChangedByte) {
    const std::string bytes = writeSample();
    std::string error;
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(content::parseReplay(bytes.substr(0, n), error)) << "cut at " << n;
        EXPECT_NE(error.find(n < 8 ? "not a Skyhop replay" : "replay"), std::string::npos) << error;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x21);
        EXPECT_FALSE(content::parseReplay(damaged, error)) << "byte " << i << " changed";
    }
    EXPECT_FALSE(content::parseReplay(bytes + "x", error));
    EXPECT_NE(error.find("more after the end"), std::string::npos) << error;
}

TEST_F(ReplayFileTest, RefusesAnotherFormatVersionByName) {
    std::string bytes = writeSample();
    bytes[8] = 7;
    std::string error;
    EXPECT_FALSE(content::parseReplay(bytes, error));
    EXPECT_EQ(error, "replay format 7, this program reads format 1");
}

TEST_F(ReplayFileTest, AFolderThatCannotBeWrittenIsSaid) {
    ReplayWriter w;
    std::string error;
    EXPECT_FALSE(w.open("/nonexistent-folder/x.skyreplay", ReplayHeader{}, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

} // namespace
