#!/usr/bin/env python3
"""scripts/build configures again exactly when its options change (cmake replaced by a stub)."""
import os
import stat
import subprocess
import tempfile
import unittest

BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "build")

# Writes down each configure (a call with -S) and makes the cache a configure would make.
STUB = """#!/bin/sh
for a in "$@"; do
  if [ "$a" = "-S" ]; then
    echo "$*" >> "$STUB_LOG"
    while [ $# -gt 0 ]; do
      if [ "$1" = "-B" ]; then mkdir -p "$2"; touch "$2/CMakeCache.txt"; fi
      shift
    done
    exit 0
  fi
done
exit 0
"""


class BuildScript(unittest.TestCase):
    def test_configures_on_the_first_run_and_again_only_when_the_options_change(self):
        with tempfile.TemporaryDirectory() as tmp:
            bin_dir = os.path.join(tmp, "bin")
            os.makedirs(bin_dir)
            stub = os.path.join(bin_dir, "cmake")
            with open(stub, "w") as f:
                f.write(STUB)
            os.chmod(stub, os.stat(stub).st_mode | stat.S_IEXEC)
            log = os.path.join(tmp, "configures")
            env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], STUB_LOG=log,
                       SKYHOP_BUILD_DIR=os.path.join(tmp, "build"))

            def run(*args):
                subprocess.run([BUILD, *args], env=env, check=True, capture_output=True)
                with open(log) as f:
                    return len(f.read().splitlines())

            steps = [
                ((), 1, "a fresh folder is configured"),
                ((), 1, "the same options: no configure"),
                (("-DSKYHOP_BUILD_BENCH=OFF",), 2, "a new option is applied"),
                (("-DSKYHOP_BUILD_BENCH=OFF",), 2, "and kept"),
                ((), 3, "leaving it out again is a change too"),
            ]
            for args, configures, what in steps:
                self.assertEqual(run(*args), configures, what)
            with open(log) as f:
                self.assertIn("-DSKYHOP_BUILD_BENCH=OFF", f.read().splitlines()[1])


if __name__ == "__main__":
    unittest.main()
