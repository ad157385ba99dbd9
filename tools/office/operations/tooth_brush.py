"""Brushing: the brush scrubs four dirty teeth clean; the first stroke on a tooth knocks off the
food stuck to it, and the dirt fades as it is brushed."""
from office.common import sprite_component
from office.mouth import crown_offset
from office.tool import crown_spots, particles, show_in_mouth, spot_paths, spots_instance, tool_template

from . import tooth_paste

KIND = "ToothBrushMechanic"
TEMPLATE = "Operations/ToothBrush"

# Dirty teeth: (row, tooth index), in the order the brush meets them.
BRUSH_TEETH = [("upper", 1), ("upper", 4), ("lower", 6), ("lower", 3)]
GROUP = "BrushSpots"
SPOT = "Dirt"


def template(ids):
    """The brush, with foam bubbles rising from its head while it scrubs."""
    foam = {"name": "Particles", "active": False, "components": [particles(
        "treatment/foam_bubble", "#FFFFFF", "#CDEFFF00", rate=26, speed=1.0, size=0.3, gravity=(0, 0.6),
        radius=0.35, lifetime=0.8, seed=23)]}
    return tool_template(ids, KIND, KIND, "tools/brush", "tools/icon_brush", (0, 2.5), {
        "toolParticle": ids.ref("Graphic/WorkingPoint/Particles", "ParticleSystem"),
        "deviations": [0.5, 0.45], "targets": []}, "audio/sfx/brush", tip_children=[foam])


def mouth_targets(mouth):
    """Dirt over each tooth (pivoted at the gum end like the tooth) with food on its crown; the food
    is where the brush works, and the first thing brushing takes away."""
    def food(row, index):
        return [{"name": "Food", "transform": {"position": [0, crown_offset(row), 0]},
                 "components": [sprite_component("treatment/food_remnant", mouth.LAYER, mouth.ORDER["spot"])]}]

    def fields(path, row, index):
        return {"relatedTooth": mouth.tooth(row, index), "currentObjectTransform": mouth.ids.ref(path + "/Food")}

    def dirt(row, index):
        return "office/tooth_dirty_overlay" + ("_lower" if row == "lower" else "")

    def pivot(row, index):
        return [mouth.slot(row, index)["x"], mouth.slot(row, index)["y"]]

    return crown_spots(mouth, GROUP, "ToothSpotTarget", BRUSH_TEETH, dirt, SPOT, fields=fields, children=food, at=pivot)


def instance(office):
    """The brush on the tray, aimed at the dirty teeth; its start brushes away paste put on before
    it; its end moves the level on."""
    return spots_instance(office, KIND, "ToothSpotTarget", spot_paths(GROUP, SPOT, BRUSH_TEETH),
                          on_start=[show_in_mouth(office, tooth_paste.GROUP, False)])
