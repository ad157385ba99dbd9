"""Pus treatment, one operation in four stages: the magnifier searches the patient's mouth (the
throat hint glowing while it is held); in the close-up a second magnifier finds a pus point; in the
syringe view the antiseptic spray shrinks the pulsing pus away and the syringe then injects the
swelling under it. The syringe's end hides the views and wakes the first search, which finds its
spot gone and ends the operation (see RemovePusMechanic)."""
from office.common import sprite_component
from office.scene import Office

from . import bad_smell, tool_parts

KIND = "RemovePusMechanic"
TEMPLATE = "Operations/RemovePus"
OPERATIONS = ["Search#" + KIND]
LENS = (0, 1.94)               # the magnifier's lens from its grip (art units)
CLOSE_UP = (0, -0.3)           # the close-up views' centre on screen
LAYER = "Teeth"                # over the patient and its mouth, under the tools
SWELLING = (0, -0.4)           # on the gum of the syringe view
SYRINGE_TIP = (0, -2.84)       # the needle's tip from the syringe's grip (art units)
SCALE = 0.8
HELD = 1.2
LOCKED_PLACE = (0.2, 4)        # where SyringeMechanic puts its tool, in its parent
TILT = -35
# The syringe stands tip down, so it waits this much above the tray's resting place: its needle
# then ends on the tray, above the bottom of a 16:9 screen.
SYRINGE_LIFT = 0.9


def rest(parent):
    """The tray, in the space of a parent at world `parent`."""
    return [round(Office.TOOL_REST[0] - parent[0], 3), round(Office.TOOL_REST[1] - parent[1], 3), 0]


def syringe_root():
    """The syringe stage's place in the syringe view: so that the locked, tilted needle's tip ends
    on the swelling."""
    import math
    length = -SYRINGE_TIP[1] * SCALE * HELD
    angle = math.radians(TILT)
    tip = (length * math.sin(angle), -length * math.cos(angle))
    return (round(SWELLING[0] - LOCKED_PLACE[0] - tip[0], 3), round(SWELLING[1] - LOCKED_PLACE[1] - tip[1], 3))


def magnifier(ids, prefix, fields, graphic_active=True):
    """A magnifier search tool at `prefix` in the template, its lens the graphic's origin."""
    parts, base = tool_parts.parts(ids, "tools/icon_magnifier", prefix)
    base.update(tool_parts.graphic_fields(ids, prefix))
    base.update({"moveAudioClip": "audio/sfx/pus_search", "toolAudioClip": "audio/sfx/lock_on",
                 "scaleCoefficientAfterPressing": HELD, "leftRotationZ": 0, "rightRotationZ": 0,
                 "hintColor": "#C9E36B", "throatHintSpeed": 0.5, "throatHintFadeValue": 0.7})
    base.update(fields)
    graphic = tool_parts.lens_graphic("tools/magnifier", LENS, SCALE, position=(0, 0.55))
    if not graphic_active:
        graphic["active"] = False
    return [{"type": "BoxCollider2D", "fields": {"size": [2.2, 3.2], "offset": [0, 0]}}, {"type": KIND, "fields": base}], \
        [parts[0], graphic] + parts[1:]


def pus_point(name, at):
    return {"name": name, "transform": {"position": [at[0], at[1], 0], "scale": [1.3, 1.3, 1]},
            "components": [sprite_component("treatment/pus_blob", LAYER, 2),
                           {"type": "PusTarget", "fields": {"pusSprite": "SELF", "targetScaleOffset": 0.15,
                                                             "pulsatingSpeed": 0.5, "targetPusColor": "#E3F08A"}}]}


def template(ids):
    ref = ids.ref
    search_components, search_children = magnifier(ids, "Search", {
        "deviations": [0.7, 0.6],
        "removePusMiniGame": ref("CloseUp/MiniTool"), "removePusMiniGameView": ref("CloseUp/View")})
    mini_components, mini_children = magnifier(ids, "CloseUp/MiniTool", {
        "isMiniGameTool": True, "deviations": [0.6, 0.6],
        "targets": [ref("CloseUp/Points/Left"), ref("CloseUp/Points/Right")],
        "antiseptic": ref("SyringeView/Antiseptic"), "syringeMiniGameView": ref("SyringeView"),
        "syringe": ref("SyringeView/Syringe/Tool")}, graphic_active=False)
    points = [pus_point("Left", (-2.5, 1.25)), pus_point("Right", (2.5, 1.25))]
    for point in points:
        point["components"][1]["fields"]["pusSprite"] = ref("CloseUp/Points/" + point["name"], "SpriteRenderer")
    close_up = {"name": "CloseUp", "active": False, "transform": {"position": [CLOSE_UP[0], CLOSE_UP[1], 0]},
                "children": [
                    {"name": "View", "active": False, "components": [sprite_component("treatment/pus_view", LAYER, 0)]},
                    {"name": "Points", "children": points},
                    {"name": "MiniTool", "active": False, "tag": "Tool", "transform": {"position": rest(CLOSE_UP)},
                     "components": mini_components, "children": mini_children}]}
    antiseptic = bad_smell.spray_tool(ids, "Antiseptic", {
        "target": ref("SyringeView/Pus", "BadSmellTarget"),
        "onEndMechanic": [{"target": ref("SyringeView/Syringe"), "method": "SetActive", "argument": True}]},
        prefix="SyringeView/Antiseptic")
    antiseptic["active"] = False
    antiseptic["transform"] = {"position": rest(CLOSE_UP)}
    return {"name": KIND,
            "children": [
                {"name": "Search", "tag": "Tool", "transform": {"position": list(Office.TOOL_REST)},
                 "components": search_components, "children": search_children},
                close_up,
                {"name": "SyringeView", "active": False, "transform": {"position": [CLOSE_UP[0], CLOSE_UP[1], 0]},
                 "children": [
                     {"name": "Picture", "components": [sprite_component("treatment/syringe_view", LAYER, 10)]},
                     {"name": "Swelling", "transform": {"position": [SWELLING[0], SWELLING[1], 0]},
                      "components": [sprite_component("treatment/gum_swelling", LAYER, 11)]},
                     {"name": "Pus", "transform": {"position": [SWELLING[0], SWELLING[1] + 0.1, 0]},
                      "components": [
                          {"type": "BadSmellTarget", "fields": {"isMiniGameTool": True,
                                                                 "currentObjectTransform": ref("SyringeView/Pus")}},
                          {"type": "PusTarget", "fields": {"pusSprite": ref("SyringeView/Pus/Blob", "SpriteRenderer"),
                                                           "targetScaleOffset": 0.15, "pulsatingSpeed": 0.5,
                                                           "targetPusColor": "#E3F08A",
                                                           "audioClip": "audio/sfx/pus_pulse"}}],
                      "children": [{"name": "Blob", "transform": {"scale": [1.2, 1.2, 1]},
                                    "components": [sprite_component("treatment/pus_blob", LAYER, 12)]}]},
                     antiseptic,
                     syringe(ids)]}]}


def syringe(ids):
    """The syringe stage: the tool and, beside it, the graphic's root; the graphic waits inactive
    until the stage is shown."""
    ref = ids.ref
    root = syringe_root()
    base = "SyringeView/Syringe/"
    graphic_path = base + "GraphicRoot/Graphic"
    parts, fields = tool_parts.parts(ids, "tools/icon_syringe", base + "Tool", ring_on=graphic_path + "/WorkingPoint")
    fields.update({"graphicObject": ref(graphic_path),
                   "afterPressedInstrumentPosAndRotation": ref(graphic_path + "/PickUpAnchor"),
                   "toolWorkAreaObject": ref(graphic_path + "/WorkingPoint"),
                   "secondaryGraphicObject": ref(graphic_path + "/Plunger"),
                   "targets": [ref("SyringeView/Swelling")],
                   "toolAudioClip": "audio/sfx/syringe", "deviations": [0.5, 0.5], "scaleCoefficientAfterPressing": HELD,
                   "leftRotationZ": 0, "rightRotationZ": 0, "hintColor": "#7FD6F2",
                   "onEndMechanic": [{"target": ref("SyringeView"), "method": "SetActive", "argument": False},
                                     {"target": ref("CloseUp"), "method": "SetActive", "argument": False},
                                     {"target": ref("Search"), "method": "SetActive", "argument": True}]})
    at = rest((CLOSE_UP[0] + root[0], CLOSE_UP[1] + root[1] - SYRINGE_LIFT))
    graphic = {"name": "Graphic", "active": False, "transform": {"scale": [SCALE, SCALE, 1]},
               "components": [sprite_component("tools/syringe", "Tools", 6)],
               "children": [
                   {"name": "Plunger", "components": [sprite_component("tools/syringe_plunger", "Tools", 5)],
                    "children": [{"name": "Medicine", "active": False,
                                  "transform": {"position": [0, SYRINGE_TIP[1] - 0.2, 0], "scale": [0.6, 0.6, 1]},
                                  "components": [sprite_component("ui/sparkle", "Tools", 7, color="#8EE07A")]}]},
                   {"name": "PickUpAnchor", "transform": {"position": [SYRINGE_TIP[0], SYRINGE_TIP[1], 0]}},
                   {"name": "WorkingPoint", "transform": {"position": [SYRINGE_TIP[0], SYRINGE_TIP[1], 0]}}]}
    return {"name": "Syringe", "active": False, "transform": {"position": [root[0], root[1], 0]},
            "children": [
                {"name": "Tool", "tag": "Tool", "transform": {"position": at},
                 "components": [{"type": "BoxCollider2D", "fields": {"size": [2.0, 3.6], "offset": [0, -0.6]}},
                                {"type": "SyringeMechanic", "fields": fields}],
                 "children": parts},
                {"name": "GraphicRoot", "transform": {"position": at}, "children": [graphic]}]}


def instance(office):
    """The whole treatment; its first search glows the throat hint and its end moves the level on."""
    return {"transform": {"position": [0, 0, 0]},
            "overrides": {"Search#" + KIND: {
                "throatObject": office.mouth_ref("ThroatHint"),
                "onEndMechanic": [office.driver_call("OnCompleteMechanic")]}}}
