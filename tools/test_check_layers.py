#!/usr/bin/env python3
"""Runs tools/check_layers.py on small made-up source trees: a clean layering passes, and a cycle
(also one only through a .cpp), an engine folder including one above it (or in no layer), SDL
reached by a game file through an engine header, or the JSON header reached by most sources each
fail with a line that names it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

CLEAN = {
    "engine/core/math.h": "#pragma once\n",
    "engine/core/math.cpp": '#include "engine/core/math.h"\n',
    "engine/ui/image.h": '#include "engine/core/math.h"\n',
    "engine/ui/image.cpp": '#include "engine/ui/image.h"\n#include <nlohmann/json.hpp>\n',
    "shell/settings.h": '#include "engine/ui/image.h"\n',
    "shell/settings.cpp": '#include "shell/settings.h"\n',
    "ui/panel.cpp": '#include "shell/settings.h"\n',
}


def run(files):
    with tempfile.TemporaryDirectory() as src:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, "--src", src], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayers(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(run(CLEAN), (0, ""))

    def test_each_fault_fails_with_its_line(self):
        cases = [
            ("cycle through a .cpp", {"shell/settings.cpp": '#include "ui/panel.h"\n', "ui/panel.h": "#pragma once\n"},
             "modules in a cycle: shell, ui"),
            ("engine cycle", {"engine/core/math.cpp": '#include "engine/ui/image.h"\n'},
             "modules in a cycle: engine/core, engine/ui"),
            ("engine folder including a higher one",
             {"engine/ui/image.h": '#include "engine/platform/window.h"\n', "engine/platform/window.h": "#pragma once\n"},
             "engine/ui includes engine/platform, which is not below it: engine/ui/image.h includes engine/platform/window.h"),
            ("engine folder in no layer", {"engine/physics/body.h": "#pragma once\n"},
             "modules in no layer (GAME or ENGINE_LAYERS): engine/physics"),
            ("SDL through an engine header", {"engine/ui/image.h": "#include <SDL.h>\n"},
             "game files reaching SDL: shell/settings.cpp, shell/settings.h, ui/panel.cpp"),
            ("JSON in most sources", {"engine/core/math.h": "#include <nlohmann/json.hpp>\n"},
             "4 of 4 sources (100%) reach nlohmann/json.hpp"),
        ]
        for name, change, line in cases:
            with self.subTest(name):
                code, out = run({**CLEAN, **change})
                self.assertEqual(code, 1)
                self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
