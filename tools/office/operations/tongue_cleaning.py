"""Tongue cleaning: the scraper is rubbed over the coated tongue until the coating is gone."""
from office.common import sprite_component
from office.tool import on_tray, particles, show_in_mouth, tool_template

KIND = "TongueCleaningMechanic"
TEMPLATE = "Operations/TongueCleaning"
GROUP = "TongueCoating"


def template(ids):
    """The scraper, with sparkles at its edge while it rubs."""
    sparkles = {"name": "Sparkles", "components": [particles(
        "ui/sparkle", "#FFFFFF", "#F48A9E00", rate=22, speed=1.2, size=0.24, radius=0.3, seed=31)]}
    return tool_template(ids, KIND, KIND, "tools/tongue_cleaner", "tools/icon_tongue_cleaner", (0, 2.75), {
        "workingEffect": ids.ref("Graphic/WorkingPoint/Sparkles", "ParticleSystem"),
        "deviations": [1.3, 0.5], "minScratchingDistance": 0.02}, "audio/sfx/tongue_clean", tip_children=[sparkles])


def mouth_targets(mouth):
    """The coating on the part of the tongue that shows between the rows (drawn just in front of
    the tongue), hidden until the scraper's turn; it pulses to a brighter cream as a hint."""
    path = GROUP + "/Coating"
    coating = {"name": "Coating", "transform": {"position": [0, 0.72, -0.01], "scale": [0.85, 0.6, 1]},
               "components": [sprite_component("treatment/tongue_coating", mouth.LAYER, mouth.ORDER["tongue"]),
                              {"type": "TongueCleaningTarget", "fields": {
                                  "currentObjectTransform": mouth.ids.ref(path),
                                  "targetSpriteRenderer": mouth.ids.ref(path, "SpriteRenderer"),
                                  "hintColor": "#FFF4B0"}}]}
    return {"name": GROUP, "active": False, "transform": {"position": mouth.layout["tongue"] + [0]},
            "children": [coating]}


def instance(office):
    """The scraper on the tray, aimed at the coating, which its start shows; its end moves the level on."""
    return on_tray(office, {"#" + KIND: {
            "tongueCleaningTarget": office.mouth_ref(GROUP + "/Coating", "TongueCleaningTarget"),
            "onStartMechanic": [show_in_mouth(office, GROUP, True)],
            "onEndMechanic": [office.driver_call("OnCompleteMechanic")]}})
