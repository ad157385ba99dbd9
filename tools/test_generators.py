#!/usr/bin/env python3
"""Runs the data generators (tools/make_*.py) on a scratch copy of tools/ and data/ and checks that
the committed data is what they write, and that adding an operation module (at the head of the table) leaves the
id of every other object and component in the generated files as it was."""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)
SCRIPTS = sorted(os.path.basename(p) for p in glob.glob(os.path.join(TOOLS, "make_*.py")))

DUMMY = '''
from office.common import sprite_component

KIND = "DummyMechanic"  # a ToothStoneMechanic under another name
TEMPLATE = "Operations/Dummy"
OPERATIONS = ["#ToothStoneMechanic"]
LEVEL = ["ToothStoneMechanic"]  # the dummy plays a tooth stone: DummyMechanic is no kind the game knows


def template(ids):
    return {"name": KIND, "components": [{"type": "ToothStoneMechanic", "fields": {"graphicObject": ids.ref("Graphic")}}],
            "children": [{"name": "Graphic", "components": [sprite_component("tools/scraper", "Tools", 5)]}]}


def mouth_targets(mouth):
    return {"name": "DummySpots", "children": [
        {"name": "Spot", "transform": {"position": mouth.crown_centre("upper", 3) + [0]},
         "components": [{"type": "ToothStoneTarget", "fields": {"relatedTooth": mouth.tooth("upper", 3)}}]}]}


def instance(office):
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#ToothStoneMechanic": {"targets": [office.mouth_ref("DummySpots/Spot", "ToothStoneTarget")]}}}


def extra_templates(mouth):
    piece = {"name": "Piece", "components": [{"type": "BoxCollider2D", "fields": {}}]}
    return {"Operations/DummyPieces": lambda ids: {"name": "DummyPieces", "children": [piece]}}


def scene_objects(office):
    return [{"name": "DummyView", "components": [{"type": "ToothStoneTarget", "fields": {
        "currentObjectTransform": office.operation_ref(KIND, "Graphic")}}]}]
'''


def generated(data):
    """Relative path -> parsed document, for every data file that names its generator."""
    out = {}
    for folder, _, files in os.walk(data):
        for name in files:
            if name.endswith(".json"):
                full = os.path.join(folder, name)
                with open(full) as f:
                    doc = json.load(f)
                if isinstance(doc, dict) and "generatedBy" in doc:
                    out[os.path.relpath(full, data)] = doc
    return out


def ids_by_path(doc):
    """Object path (names from the top, a template's root being "") or "path#Type:n" -> id."""
    out = {}

    def walk(entry, path):
        out[path] = entry.get("id")
        counts = {}
        for component in entry.get("components", []):
            counts[component["type"]] = counts.get(component["type"], 0) + 1
            out["%s#%s:%d" % (path, component["type"], counts[component["type"]])] = component.get("id")
        for child in entry.get("children", []):
            walk(child, (path + "/" if path else "") + child.get("name", "?"))

    if "object" in doc:
        walk(doc["object"], "")
    for entry in doc.get("objects", []):
        walk(entry, entry.get("name", "?"))
    return out


class Generators(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="dentist_generators_")
        shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(cls.scratch, "tools"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copytree(os.path.join(ROOT, "data"), os.path.join(cls.scratch, "data"))
        cls.run_generators()
        cls.before = generated(os.path.join(cls.scratch, "data"))
        with open(os.path.join(cls.scratch, "tools", "office", "operations", "dummy.py"), "w") as f:
            f.write(DUMMY)
        with open(os.path.join(cls.scratch, "tools", "office", "operations", "__init__.py"), "a") as f:
            f.write("\nfrom . import dummy  # noqa: E402\nTABLE.insert(0, dummy)\n")
        cls.run_generators()
        cls.after = generated(os.path.join(cls.scratch, "data"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    @classmethod
    def run_generators(cls):
        for script in SCRIPTS:
            subprocess.run([sys.executable, "-B", os.path.join(cls.scratch, "tools", script)], check=True)

    def test_committed_data_is_what_the_generators_write(self):
        committed = generated(os.path.join(ROOT, "data"))
        self.assertEqual(sorted(committed), sorted(self.before), "generated files added or removed by hand")
        for path, doc in self.before.items():
            self.assertEqual(committed[path], doc, "%s differs from its generator's output; rerun %s"
                             % (path, doc["generatedBy"]))

    def test_adding_an_operation_moves_no_other_id(self):
        for path, doc in self.before.items():
            old, new = ids_by_path(doc), ids_by_path(self.after[path])
            moved = {p: (i, new.get(p)) for p, i in old.items() if new.get(p) != i}
            self.assertEqual(moved, {}, path)

    def test_the_new_operation_reaches_the_mouth_the_scene_and_a_level(self):
        mouth = ids_by_path(self.after["templates/CharacterMouth.json"])
        scene = ids_by_path(self.after["scenes/Scene_DoctorOffice_01_S.json"])
        self.assertIn("DummySpots/Spot", mouth)
        self.assertIn("DummyMechanic", scene)
        self.assertIn("DummyView", scene)
        self.assertIn("templates/Operations/DummyPieces.json", self.after)
        self.assertEqual(self.after[os.path.join("config", "Levels", "DummyMechanic.json")]["operations"], ["ToothStoneMechanic"])
        driver = self.after["scenes/Scene_DoctorOffice_01_S.json"]["objects"][0]["components"][0]["fields"]
        self.assertEqual(driver["toothOperations"][0][0], scene["DummyMechanic"])
        self.assertEqual(len(driver["toothOperations"]), len(self.before_driver_operations()) + 1)

    def before_driver_operations(self):
        return self.before["scenes/Scene_DoctorOffice_01_S.json"]["objects"][0]["components"][0]["fields"][
            "toothOperations"]

    @unittest.skipUnless(os.environ.get("DENTIST_BINARY"), "needs the program (DENTIST_BINARY) to load the data")
    def test_the_data_with_the_new_operation_loads_cleanly(self):
        result = subprocess.run([os.environ["DENTIST_BINARY"], "--validate-data", "--data",
                                 os.path.join(self.scratch, "data")], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_ids_are_unique_in_every_file(self):
        for path, doc in self.after.items():
            ids = [i for i in ids_by_path(doc).values() if i is not None]
            self.assertEqual(len(ids), len(set(ids)), path)


if __name__ == "__main__":
    unittest.main()
