// The controls file a player edits: what it binds, and how it refuses a mistake.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/ControlsFile.h"

using namespace engine;

namespace {

// An empty result can mean two things: no such action, or an action bound to nothing.
std::vector<ControlSource> sourcesOf(const ControlsConfig& c, const std::string& action) {
    for (const ControlsConfig::Entry& e : c.actions)
        if (e.action == action) return e.sources;
    return {};
}

ControlSource key(KeyCode k) {
    // The code is a plain int shared by keys, pad buttons and pad axes, so it means something only
    // together with its source.
    return {BindingSource::Key, static_cast<int>(k)};
}

// How many bindings move `axis` (or hold `button`) from `source`, and with which sign.
float scaleOf(const InputBindings& t, ControlSource s, BindingTarget target, const std::string& name) {
    // Stops at the first match and returns its scale; 0 means this source does not drive this
    // target at all. Source and code are both compared, since a key and a pad control may share a
    // number.
    for (const InputBinding& b : t.all())
        if (b.source == s.source && b.code == s.code && b.target == target && b.name == name) return b.scale;
    return 0.0f;
}

} // namespace

TEST(ControlsFile, AGoodFileRebindsItsActionsAndKeepsTheRest) {
    // A given list replaces the action's defaults and does not add to them. That is why gear can
    // take W here without a clash: nose_down no longer holds it. The text also mixes upper case,
    // both comment signs and blank lines, none of which may matter.
    const ControlsFileResult r =
        ControlsFile::parse("# mine\n"
                            "[controls]\n"
                            "nose_down = I, PadLeftY   ; forward\n"
                            "NOSE_UP = k\n"
                            "gear = W                  # W leaves nose_down's defaults\n"
                            "\n"
                            "[settings]\n"
                            "invert_pitch = yes\n"
                            "key_ramp = 0.2\n"
                            "render_scale = 0.75\n");
    // The message is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(r.ok()) << r.errors.front();
    // Sources come back in the order they were written.
    EXPECT_EQ(sourcesOf(r.config, "nose_down"),
              (std::vector<ControlSource>{key(KeyCode::I),
                                          {BindingSource::PadAxis, static_cast<int>(GamepadAxis::LeftY)}}));
    EXPECT_EQ(sourcesOf(r.config, "nose_up"), std::vector<ControlSource>{key(KeyCode::K)});
    EXPECT_EQ(sourcesOf(r.config, "gear"), std::vector<ControlSource>{key(KeyCode::W)});
    EXPECT_EQ(sourcesOf(r.config, "roll_left"), sourcesOf(ControlsConfig::defaults(), "roll_left"));
    EXPECT_TRUE(r.config.invertPitch);
    EXPECT_FLOAT_EQ(r.config.keyRamp, 0.2f);
    EXPECT_FLOAT_EQ(r.config.renderScale, 0.75f);
    EXPECT_FALSE(r.mouseStick.has_value()) << "settings the file leaves out stay with the store";

    const InputBindings t = r.config.bindings();
    EXPECT_FLOAT_EQ(scaleOf(t, key(KeyCode::I), BindingTarget::OnScreen, "Vertical1"), -1.0f) << "inverted";
    EXPECT_FLOAT_EQ(scaleOf(t, key(KeyCode::UpArrow), BindingTarget::OnScreen, "Vertical1"), 0.0f);
    bool gearOnW = false;
    // Searched by hand because scaleOf does not look at toButton, and this binding has to hold a
    // button, not move an axis.
    for (const InputBinding& b : t.all())
        gearOnW = gearOnW || (b.code == static_cast<int>(KeyCode::W) && b.source == BindingSource::Key &&
                              b.toButton && b.name == "Gear");
    EXPECT_TRUE(gearOnW);
}

TEST(ControlsFile, AnyMistakeIsReportedByLineAndTheWholeFileIgnored) {
    struct Case {
        const char* what;
        const char* text;
        const char* error; // the first error, exactly
    };
    const Case cases[] = {
        {"unknown key name", "[controls]\nnose_down = Upp, W\n", "line 2: unknown key name \"Upp\""},
        {"duplicate binding", "[controls]\ngear = G\n\ndrop = X, G\n",
         "line 4: \"G\" is already bound to gear (line 2)"},
        {"action given twice", "[controls]\ngear = G\ngear = H\n", "line 3: \"gear\" is given twice"},
        {"unknown action", "[controls]\nloop_the_loop = O\n", "line 2: unknown action \"loop_the_loop\""},
        {"a stick on a button", "[controls]\ngear = PadRightX\n",
         "line 2: \"PadRightX\" is a stick or trigger and cannot hold the button \"gear\""},
        {"no section", "gear = G\n", "line 1: a line before any [controls] or [settings] section"},
        {"no equals", "[controls]\ngear G\n", "line 2: expected NAME = VALUE, got \"gear G\""},
        {"bad yes/no", "[settings]\ninvert_pitch = sometimes\n",
         "line 2: invert_pitch needs yes or no, got \"sometimes\""},
        {"number out of range", "[settings]\nrender_scale = 2\n",
         "line 2: render_scale needs a number from 0.5 to 1, got \"2\""},
        {"not a number", "[settings]\nkey_ramp = nan\n",
         "line 2: key_ramp needs a number from 0 to 2, got \"nan\""},
        {"unknown section", "[keys]\n",
         "line 1: unknown section \"[keys]\" (there are [controls] and [settings])"},
    };
    for (const Case& c : cases) {
        const ControlsFileResult r = ControlsFile::parse(c.text);
        // Has to stop the test on failure, because the next line takes the first error and needs
        // one to be there.
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.errors.front(), c.error) << c.what;
        // Lines read correctly before the mistake must leave no trace either, so the whole table
        // is compared with the defaults.
        EXPECT_EQ(r.config.bindings().all(), ControlsConfig::defaults().bindings().all()) << c.what;
        EXPECT_FALSE(r.invertPitch.has_value()) << c.what;
    }
}

TEST(ControlsFile, AnEmptyFileOrTheWrittenTemplateGivesTheDefaults) {
    // The list and its strings live until the loop ends, so the reference stays valid.
    for (const std::string& text : {std::string(), std::string("\n\n  # nothing\n"),
                                    ControlsFile::format(ControlsConfig::defaults())}) {
        const ControlsFileResult r = ControlsFile::parse(text);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        // Also ties the file's defaults to the built-in desktop table: changing one without the
        // other fails here.
        EXPECT_EQ(r.config.bindings().all(), InputBindings::desktop().all());
        EXPECT_FALSE(r.invertPitch || r.keyRamp || r.renderScale)
            << "the template's settings are commented out";
    }
}

TEST(ControlsFile, TheTemplateRoundTripsARebinding) {
    ControlsConfig c = ControlsConfig::defaults();
    // Both new sources have to be free in the defaults. One that another action already holds
    // would be written out twice and refused as a duplicate on reading back.
    c.entry("camera")->sources = {key(KeyCode::F1),
                                  {BindingSource::PadButton, static_cast<int>(GamepadButton::LeftStick)}};
    // An action missing from the file gets its defaults, so format has to state that pause has no
    // sources; leaving it out would bring the old ones back.
    c.entry("pause")->sources = {};
    const ControlsFileResult r = ControlsFile::parse(ControlsFile::format(c));
    ASSERT_TRUE(r.ok()) << r.errors.front();
    EXPECT_EQ(sourcesOf(r.config, "camera"), sourcesOf(c, "camera"));
    EXPECT_TRUE(sourcesOf(r.config, "pause").empty()) << "an action may be left on nothing";
}
