"""Shovel: cement fills the holes left in three teeth. The shovel is dipped into the cement pot
that slides in beside the mouth, then held over each hole until it is full; a load lasts one hole."""
from office.common import sprite_component
from office.tool import crown_spots, particles, show_in_mouth, spot_paths, spots_instance, tool_template

from . import remove_caries

KIND = "ShowelMechanic"
TEMPLATE = "Operations/Showel"

HOLE_TEETH = remove_caries.CARIES_TEETH
GROUP = "CementHoles"
SPOT = "Hole"
CONTAINER = "CementContainer"
FILL_HINT = "FillShovelHint"
CONTAINER_AT = [-6.9, -2.6, 0]  # where the pot stands while it is shown (it hides 10 units to the left)


def template(ids):
    """The shovel with its cement load (drawn over it; its alpha is the cement left) and the dust of
    the work at its tip."""
    dust = {"name": "Dust", "active": False, "components": [particles(
        "ui/dot", "#F7F3EA", "#DDE2EA00", rate=28, speed=1.0, size=0.18, radius=0.2, playOnAwake=True, seed=37)]}
    load = {"name": "Load", "active": False,
            "components": [sprite_component("tools/shovel_cement", "Tools", 6, color=[1, 1, 1, 0])]}
    return tool_template(ids, KIND, KIND, "tools/shovel", "tools/icon_shovel", (0, 2.3), {
        "pasteObject": ids.ref("Graphic/Load", "SpriteRenderer"), "toolEffect": ids.ref("Graphic/WorkingPoint/Dust"),
        "cementDeviation": [0.8, 0.7], "shovelHintScaleOffset": 0.15, "deviations": [0.45, 0.4], "targets": []},
        "audio/sfx/shovel", tip_children=[dust], graphic_children=[load])


def mouth_targets(mouth):
    """The holes, dark until cement fills them; hidden until the shovel's turn comes."""
    return crown_spots(mouth, GROUP, "ToothSpotTarget", HOLE_TEETH, "treatment/filling_blob", SPOT, color=[0, 0, 0, 1],
                       fields=lambda path, row, index: {"relatedTooth": mouth.tooth(row, index)})


def scene_objects(office):
    """The cement pot (hidden until the shovel's turn) with its glow, and the hint that travels from
    the shovel to the pot."""
    pot = {"name": CONTAINER, "active": False, "transform": {"position": CONTAINER_AT},
           "components": [sprite_component("tools/cement_container", "Tools", 4),
                          {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.08}}],
           "children": [
               {"name": "Glow", "active": False, "transform": {"position": [0, 0.1, 0], "scale": [1.5, 1.2, 1]},
                "components": [sprite_component("tools/tool_glow", "Tools", 3, color=[0, 1, 0, 0])]},
               {"name": "DipPoint", "transform": {"position": [0, 0.4, 0]}}]}
    hint = {"name": FILL_HINT, "active": False, "components": [sprite_component("ui/hand_hint", "Effects", 20)]}
    return [pot, hint]


def instance(office):
    """The shovel on the tray, aimed at the holes, which its start shows with the pot (and hides the
    drilled caries under them); its end moves the level on."""
    ref = office.ids.ref
    return spots_instance(office, KIND, "ToothSpotTarget", spot_paths(GROUP, SPOT, HOLE_TEETH),
                          on_start=[show_in_mouth(office, GROUP, True), show_in_mouth(office, remove_caries.GROUP, False),
                                    office.set_active(ref(CONTAINER), True)],
                          cementObj=ref(CONTAINER), cementObjHint=ref(CONTAINER + "/Glow"), fillShovelHint=ref(FILL_HINT),
                          fillShovelHintTarget=ref(CONTAINER + "/DipPoint"))
