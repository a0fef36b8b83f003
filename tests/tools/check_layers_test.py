#!/usr/bin/env python3
"""The layer check on small fixture trees: each case is one file with one include."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

FIXTURE_CMAKE = """
set(SKYHOP_ENGINE_math "")
set(SKYHOP_ENGINE_core math)
set(SKYHOP_ENGINE_input core math)
set(SKYHOP_ENGINE_ui core input)
set(SKYHOP_ENGINE_physics core math)
set(SKYHOP_ENGINE_prefs core)
set(SKYHOP_ENGINE_LIBS_prefs SQLite::SQLite3)
"""

# (file under src/, the include, the start of the complaint or None when it is allowed)
CASES = [
    ("game/flight/Wing.cpp", '"engine/physics/Rigidbody.h"', None),
    ("game/flight/Wing.cpp", '"platform/sdl/SdlWindow.h"', "game may not include platform/sdl/SdlWindow.h"),
    ("game/flight/Wing.cpp", '"content/levels/LevelTable.h"', "game may not include content/levels"),
    ("game/flight/Wing.cpp", "<SDL2/SDL.h>", "game may not include SDL"),
    ("game/flight/Wing.cpp", "<sqlite3.h>", "game may not include SQLite"),
    ("game/flight/Wing.cpp", "<nlohmann/json.hpp>", "game may not include JSON"),
    ("game/flight/Wing.cpp", '"engine/physics/internal/PhysicsWorldImpl.h"', "game may not include engine/physics/internal"),
    ("game/flight/Wing.cpp", "<vector>", None),
    ("content/levels/Loader.cpp", "<nlohmann/json.hpp>", None),
    ("content/levels/Loader.cpp", '"game/state/Keys.h"', None),
    ("content/levels/Loader.cpp", '"platform/headless/HeadlessPlatform.h"', "content may not include platform"),
    ("engine/core/Runtime.cpp", '"engine/prefs/Prefs.h"', "engine/core may not include engine/prefs/Prefs.h"),
    ("engine/core/Runtime.cpp", '"game/state/Keys.h"', "engine may not include game"),
    ("engine/input/Touch.h", '"engine/ui/Selectable.h"', "engine/input may not include engine/ui"),
    ("engine/ui/Canvas.cpp", '"engine/input/Input.h"', None),
    ("engine/ui/Canvas.cpp", '"engine/math/Vector2.h"', None),  # through input
    ("engine/ui/Canvas.cpp", '"engine/input/internal/AxisTable.h"', "engine/ui may not include engine/input/internal"),
    ("engine/physics/Body.cpp", '"engine/physics/internal/SimConvert.h"', None),
    ("engine/physics/Body.cpp", "<btBulletDynamicsCommon.h>", None),
    ("engine/render/Mesh.cpp", "<btBulletDynamicsCommon.h>", "engine/render may not include Bullet"),
    ("engine/sound/Mixer.cpp", '"engine/core/Log.h"', "engine/sound is not in the engine module list"),
    ("platform/sdl/Window.cpp", '"platform/gl/GlRenderer.h"', None),
    ("platform/sdl/Window.cpp", "<SDL.h>", None),
    ("platform/headless/Null.cpp", '"platform/sdl/SdlWindow.h"', "platform/headless may not include platform/sdl"),
    ("platform/sdl/Paths.cpp", '"platform/headless/UserDataDir.h"', None),
    ("platform/headless/Null.cpp", '"game/state/Keys.h"', "platform may not include game"),
    ("app/main.cpp", '"platform/sdl/WindowedPlatform.h"', None),
    ("tools/dump.cpp", "<vector>", "tools/ is no layer"),
]


def run_checker(root):
    return subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def test_each_include_is_judged_by_its_arrow_with_file_and_line(self):
        for rel, include, complaint in CASES:
            with self.subTest(file=rel, include=include), tempfile.TemporaryDirectory() as root:
                with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
                    f.write(FIXTURE_CMAKE)
                path = os.path.join(root, "src", rel)
                os.makedirs(os.path.dirname(path))
                with open(path, "w") as f:
                    f.write("#pragma once\n// a fixture\n#include %s\n" % include)
                r = run_checker(root)
                if complaint is None:
                    self.assertEqual(r.returncode, 0, r.stdout)
                    self.assertEqual(r.stdout, "")
                else:
                    self.assertEqual(r.returncode, 1, r.stdout)
                    line = "src/%s:%d: " % (rel, 1 if rel.startswith("tools/") else 3)
                    self.assertTrue(r.stdout.startswith(line + complaint), r.stdout)

    def test_module_lists_that_go_round_in_a_circle_are_refused(self):
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
                f.write("set(SKYHOP_ENGINE_math \"\")\nset(SKYHOP_ENGINE_core math input)\n"
                        "set(SKYHOP_ENGINE_input core math)\n")
            os.makedirs(os.path.join(root, "src", "engine", "core"))
            r = run_checker(root)
            self.assertEqual(r.returncode, 1, r.stdout)
            self.assertIn("CMakeLists.txt:1: the engine modules' uses form a cycle: core -> input -> core", r.stdout)


if __name__ == "__main__":
    unittest.main()
