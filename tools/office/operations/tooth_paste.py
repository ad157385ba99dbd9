"""Tooth paste: the tube puts a dollop of paste on four front teeth; each dollop grows by itself
once the tube has touched its tooth."""
from office.common import sprite_component
from office.tool import crown_spots, show_in_mouth, spot_paths, spots_instance, tool_template

KIND = "ToothPasteMechanic"
TEMPLATE = "Operations/ToothPaste"
BLOB = "Operations/PasteBlob"

# Teeth that get paste: (row, tooth index), in the order the tube meets them.
PASTE_TEETH = [("upper", 3), ("upper", 4), ("lower", 4), ("lower", 3)]
GROUP = "PasteSpots"
SPOT = "Paste"


def template(ids):
    """The tube, which squirts a little paste whenever it takes a spot."""
    squirt = {"name": "Squirt", "active": False, "components": [{"type": "ParticleSystem", "fields": {
        "sprite": "treatment/paste_blob", "playOnAwake": True, "looping": False, "duration": 0.2, "burstCount": 6,
        "rateOverTime": 0, "startLifetime": 0.5, "startSpeed": 1.6, "startSize": 0.22, "direction": 90,
        "spreadAngle": 70, "gravity": [0, -4.0], "startColor": "#FFFFFF", "endColor": "#FFFFFF00",
        "endSizeMultiplier": 0.5, "shapeRadius": 0.05, "maxParticles": 12, "sortingLayerName": "Effects", "seed": 29}}]}
    return tool_template(ids, KIND, KIND, "tools/paste_tube", "tools/icon_paste_tube", (0, 2.52), {
        "pasteTemplate": BLOB, "pasteParticleSystem": ids.ref("Graphic/WorkingPoint/Squirt"),
        "deviations": [0.45, 0.45], "targets": []}, "audio/sfx/toothpaste", tip_children=[squirt])


def extra_templates(mouth):
    """A dollop of paste, hidden until its spot is taken; it grows from nothing on the crown."""
    def blob(ids):
        return {"name": "PasteBlob", "active": False,
                "components": [sprite_component("treatment/paste_blob", mouth.LAYER, mouth.ORDER["spot"])]}
    return {BLOB: blob}


def mouth_targets(mouth):
    """Invisible spots on the crowns that carry the dollops."""
    return crown_spots(mouth, GROUP, "ToothPasteTargets", PASTE_TEETH, None, SPOT,
                       fields=lambda path, row, index: {"relatedTooth": mouth.tooth(row, index)})


def instance(office):
    """The tube on the tray, aimed at the spots, which its start shows; its end moves the level on."""
    return spots_instance(office, KIND, "ToothPasteTargets", spot_paths(GROUP, SPOT, PASTE_TEETH),
                          on_start=[show_in_mouth(office, GROUP, True)])
