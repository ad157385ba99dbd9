"""The parts every tool template shares: the blinking glow behind the tool, the hand hint, the
progress ring with the tool's icon, and the base fields that point at them."""
from office.common import sprite, sprite_component


def glow(y=0.9):
    return {"name": "Indicator", "transform": {"position": [0, y, 0], "scale": [1.1, 1.1, 1]},
            "components": [sprite_component("tools/tool_glow", "Tools", 0),
                           {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.12}}]}


def hand_hint():
    return {"name": "HandHint", "active": False, "transform": {"position": [0.2, 0.6, 0]},
            "components": [sprite_component("ui/hand_hint", "Effects", 20)]}


def progress_ring(icon, y=3.4):
    return {"name": "ProgressRing", "transform": {"position": [0, y, 0]},
            "children": [
                {"name": "Back", "components": [sprite_component("ui/ring_back", "Tools", 1)]},
                {"name": "Fill", "components": [
                    {"type": "SpriteRenderer", "fields": sprite("ui/ring", "Tools", 2, material={
                        "shader": "Sprites/RadialArc", "floats": {"_Arc2": 360}})},
                    {"type": "SpriteRadialFillProgressBar",
                     "fields": {"radialFillMaterial": "PLACEHOLDER"}}]},
                {"name": "Icon", "transform": {"scale": [0.7, 0.7, 1]},
                 "components": [sprite_component(icon, "Tools", 3)]}]}


def parts(ids, icon, prefix="", glow_y=0.9, ring_y=3.4, ring_on=""):
    """The glow, hand hint and ring entries, and the base fields pointing at them; `prefix` is
    the path of the object holding them inside the template ("" for the root). The ring sits on
    `ring_on` (a template path; by default the graphic's working point below `prefix`), so that a
    carried tool's ring circles the spot being worked on and never floats over the patient's face;
    None leaves it at `ring_y` (a tray that stays put)."""
    ring = progress_ring(icon, ring_y)
    p = prefix + "/" if prefix else ""
    if ring_on is not None:
        ring["components"] = [{"type": "TrackCustomTransform",
                               "fields": {"trackedTransform": ids.ref(ring_on or p + "Graphic/WorkingPoint")}}]
    ring["children"][1]["components"][1]["fields"]["radialFillMaterial"] = ids.ref(p + "ProgressRing/Fill",
                                                                                     "SpriteRenderer")
    fields = {"hintObject": ids.ref(p + "HandHint"),
              "indicatorSpriteRenderer": ids.ref(p + "Indicator", "SpriteRenderer"),
              "migateAnimation": ids.ref(p + "Indicator", "MigateAnimation"),
              "iconObject": ids.ref(p + "ProgressRing/Icon"),
              "toolProgressBar": ids.ref(p + "ProgressRing/Fill", "SpriteRadialFillProgressBar")}
    return [glow(glow_y), hand_hint(), ring], fields


def graphic(art, tip, scale=0.8, order=5, position=(0, 0), extra_children=()):
    """The tool's graphic with its working point at `tip`; the pick-up anchor is there too, so the
    held tool's working point sits under the finger."""
    return {"name": "Graphic", "transform": {"position": [position[0], position[1], 0], "scale": [scale, scale, 1]},
            "components": [sprite_component(art, "Tools", order)],
            "children": [{"name": "PickUpAnchor", "transform": {"position": [tip[0], tip[1], 0]}},
                         {"name": "WorkingPoint", "transform": {"position": [tip[0], tip[1], 0]}}] + list(extra_children)}


def lens_graphic(art, lens, scale=0.8, order=5, position=(0, 0)):
    """A graphic whose own origin is its lens (`lens`: the lens from the grip in the art), for the
    search tools that put their graphic on the spot they find: the lens lands on it."""
    return {"name": "Graphic", "transform": {"position": [position[0], position[1], 0], "scale": [scale, scale, 1]},
            "children": [{"name": "Picture", "transform": {"position": [-lens[0], -lens[1], 0]},
                          "components": [sprite_component(art, "Tools", order)]},
                         {"name": "PickUpAnchor", "transform": {"position": [0, 0, 0]}},
                         {"name": "WorkingPoint", "transform": {"position": [0, 0, 0]}}]}


def graphic_fields(ids, prefix=""):
    p = prefix + "/" if prefix else ""
    return {"graphicObject": ids.ref(p + "Graphic"),
            "afterPressedInstrumentPosAndRotation": ids.ref(p + "Graphic/PickUpAnchor"),
            "toolWorkAreaObject": ids.ref(p + "Graphic/WorkingPoint")}
