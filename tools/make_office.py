#!/usr/bin/env python3
"""Builds the dental office's data: the mouth interior with every operation's target groups
(templates/CharacterMouth.json), one template per operation, the office scene, the reward effect
and a level asset per standalone operation kind (config/Levels/<Kind>.json), from the table of
operation modules in tools/office/operations. Run: python3 tools/make_office.py. Edit the scripts,
not their output; tools/office/README.md tells how to add an operation."""
import os

from office import common, mouth, scene
from office.ids import Scope
from office.operations import TABLE

GENERATOR = "tools/make_office.py"


def as_list(value):
    """A module's hook may return one entry, a list of them, or nothing."""
    if value is None:
        return []
    return value if isinstance(value, list) else [value]


def write_template(path, build):
    """Builds a template through build(ids), gives it its ids and writes it; returns its scope and root."""
    ids = Scope("templates/%s.json" % path, is_template=True)
    root = build(ids)
    ids.assign([root])
    common.write("templates/%s.json" % path, {"object": root}, GENERATOR)
    return ids, root


def main():
    kinds = [m.KIND for m in TABLE]
    if len(set(kinds)) != len(kinds):
        raise ValueError("an operation kind is listed twice in tools/office/operations")
    the_mouth = mouth.Mouth()
    groups = [g for m in TABLE if hasattr(m, "mouth_targets") for g in as_list(m.mouth_targets(the_mouth))]
    mouth.build(the_mouth, groups, GENERATOR)

    office = scene.Office(the_mouth)
    operations = []
    scopes = [the_mouth.ids]
    for module in TABLE:
        ids, root = write_template(module.TEMPLATE, module.template)
        office.templates[module.KIND] = ids
        operations.append((module, ids, root))
        scopes.append(ids)
        if hasattr(module, "extra_templates"):
            for path, build in module.extra_templates(the_mouth).items():
                scopes.append(write_template(path, build)[0])
    scene.reward_effect_template(GENERATOR)
    scene.build(office, operations, [o for m in TABLE if hasattr(m, "scene_objects") for o in as_list(m.scene_objects(office))],
                GENERATOR)
    for scope in scopes:
        scope.check()  # the scene's references into the templates name paths they hold
    for module in TABLE:
        level = getattr(module, "LEVEL", [module.KIND])
        if level is not None:
            common.write(os.path.join("config", "Levels", module.KIND + ".json"), {"operations": level}, GENERATOR)


if __name__ == "__main__":
    main()
