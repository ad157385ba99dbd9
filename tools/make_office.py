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


def main():
    kinds = [m.KIND for m in TABLE]
    if len(set(kinds)) != len(kinds):
        raise ValueError("an operation kind is listed twice in tools/office/operations")
    the_mouth = mouth.Mouth()
    groups = [g for g in (m.mouth_targets(the_mouth) for m in TABLE if hasattr(m, "mouth_targets")) if g]
    mouth.build(the_mouth, groups, GENERATOR)

    office = scene.Office(the_mouth)
    operations = []
    for module in TABLE:
        path = "templates/%s.json" % module.TEMPLATE
        ids = Scope(path, is_template=True)
        root = module.template(ids)
        ids.assign([root])
        common.write(path, {"object": root}, GENERATOR)
        operations.append((module, ids, root))
    scene.reward_effect_template(GENERATOR)
    scene.build(office, operations, GENERATOR)
    for module, ids, _ in operations:
        ids.check()  # the scene's overrides name paths of the template
        level = getattr(module, "LEVEL", [module.VALUE])
        if level is not None:
            common.write(os.path.join("config", "Levels", module.KIND + ".json"), {"operations": level}, GENERATOR)
    the_mouth.ids.check()


if __name__ == "__main__":
    main()
