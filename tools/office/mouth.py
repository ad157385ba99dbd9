"""The mouth interior template (templates/CharacterMouth.json): background, X-ray background,
tongue, the sixteen teeth from data/art/office/mouth_layout.json, the gums, the throat hint, and
after them the target groups of the operations, one named group per operation module."""
import math

from . import common
from .common import rnd, sprite_component
from .ids import Scope

FILE = "templates/CharacterMouth.json"
LAYER = "Character"
PPU = 100.0
# Sorting orders inside the mouth; operation targets use "spot" (over the teeth, under the gums).
# A tooth's hint glows under the spots and the gums, so it never tints the dirt and the gum hides
# its root end. The X-ray view covers the whole mouth, teeth, gums and hints included; what the
# X-ray operations show on it uses "xray_spot".
ORDER = {"back": 29, "tongue": 30, "tooth": 31, "fang": 32, "tooth_hint": 33, "spot": 34, "gum": 35, "hint": 36,
         "outline": 37, "arc": 38, "xray": 39, "xray_spot": 40}
FANG_SLOTS = {"upper": {1: "leftUpFang", 6: "rightUpFang"}, "lower": {1: "leftDownFang", 6: "rightDownFang"}}
HINT_GLOW = "#4CBF56F2"     # a tooth's hint when lit (the house's success green)
HINT_OFF = "#4CBF5600"      # and between blinks


def pivot_of(art):
    try:
        return common.read("art/" + art + ".import.json").get("pivot", [0.5, 0.5])
    except FileNotFoundError:
        return [0.5, 0.5]


class Mouth:
    """The mouth's layout and ids, as the operation modules see them."""
    LAYER = LAYER
    ORDER = ORDER

    def __init__(self):
        self.layout = common.read("art/office/mouth_layout.json")
        self.ids = Scope(FILE, is_template=True)
        self.teeth = self.layout["teeth"]  # slots: row, index, x, y (the gum-end pivot), rotationZ

    @staticmethod
    def tooth_name(row, index):
        return "Tooth_%s_%d" % (row, index)

    def slot(self, row, index):
        return next(t for t in self.teeth if t["row"] == row and t["index"] == index)

    def tooth_index(self, row, index):
        """The tooth's index in CharacterMouth.tooth (what GetToothByIndex takes)."""
        return self.teeth.index(self.slot(row, index))

    def tooth(self, row, index):
        """Reference to the Tooth component of a tooth, inside this template."""
        return self.ids.ref(self.tooth_name(row, index), "Tooth")

    def crown_centre(self, row, index):
        """The centre of the tooth's crown (where its outline sits), in mouth space."""
        slot = self.slot(row, index)
        crown = crown_offset(row)
        angle = math.radians(slot["rotationZ"])
        return [rnd(slot["x"] - math.sin(angle) * crown), rnd(slot["y"] + math.cos(angle) * crown)]

    def toward_crown(self, row, index, distance):
        """The point `distance` units from the tooth's pivot towards its crown, in mouth space."""
        slot = self.slot(row, index)
        angle = math.radians(slot["rotationZ"])
        sign = -1 if row == "upper" else 1
        return [rnd(slot["x"] - math.sin(angle) * sign * distance), rnd(slot["y"] + math.cos(angle) * sign * distance)]


def crown_offset(row):
    """The crown's centre from the tooth's gum-end pivot, along the tooth's own y."""
    return rnd(-(pivot_of("office/tooth_" + row)[1] - 0.5) * 156 / PPU)


def tooth_entry(mouth, slot):
    row, index = slot["row"], slot["index"]
    path = mouth.tooth_name(row, index)
    ref = mouth.ids.ref
    crown = crown_offset(row)
    kids = [{"name": "View", "transform": {"position": [0, 0, 0]},
             "components": [sprite_component("office/tooth_%s_stained" % row, LAYER, ORDER["tooth"])]}]
    fields = {"toothView": ref(path + "/View"), "toothHintView": ref(path + "/Hint"),
              "yellowToothSprite": "office/tooth_%s_stained" % row, "whiteToothSprite": "office/tooth_" + row,
              "outlineStartViewObject": ref(path + "/Outline"), "outlineFillSpriteObject": ref(path + "/Arc"),
              "green": HINT_GLOW, "transparent": HINT_OFF}
    hint_fields = {}
    fang_name = FANG_SLOTS[row].get(index)
    if fang_name:
        kids.append({"name": "Fang", "active": False, "transform": {"position": [0, 0, 0]},
                     "components": [sprite_component("office/fang_%s_yellow" % row, LAYER, ORDER["fang"])]})
        kids.append({"name": "FangHint", "active": False, "transform": {"position": [0, 0, 0]},
                     "components": [sprite_component("office/fang_hint_" + row, LAYER, ORDER["tooth_hint"],
                                                     color=HINT_OFF)]})
        fields.update({"fang": ref(path + "/Fang"), "yellowFangSprite": "office/fang_%s_yellow" % row,
                       "whiteFangSprite": "office/fang_" + row})
        hint_fields["fangHint"] = ref(path + "/FangHint")
    kids.append({"name": "Hint", "transform": {"position": [0, 0, 0]},
                 "components": [sprite_component("office/tooth_hint_" + row, LAYER, ORDER["tooth_hint"], color=HINT_OFF),
                                {"type": "ToothHint", "fields": hint_fields}]})
    kids.append({"name": "Outline", "transform": {"position": [0, crown, 0]},
                 "components": [sprite_component("office/tooth_outline", LAYER, ORDER["outline"])]})
    kids.append({"name": "Arc", "transform": {"position": [0, crown, 0]},
                 "components": [sprite_component("office/tooth_arc", LAYER, ORDER["arc"], material={
                     "shader": "Sprites/RadialArc", "floats": {"_Arc2": 360}})]})
    return {"name": path, "transform": {"position": [slot["x"], slot["y"], 0], "rotation": [0, 0, slot["rotationZ"]]},
            "components": [{"type": "Tooth", "fields": fields}], "children": kids}


def build(mouth, groups, generator):
    """Writes the template; groups are the operations' target groups, each a named object."""
    layout, ref = mouth.layout, mouth.ids.ref
    back = {"name": "MouthBackground", "transform": {"position": [0, 0, 0]},
            "components": [sprite_component("office/mouth_back", LAYER, ORDER["back"])]}
    xray = {"name": "XRayBackground", "active": False, "transform": {"position": [0, 0, 0]},
            "components": [sprite_component("office/xray_background", LAYER, ORDER["xray"])]}
    tongue = {"name": "Tongue", "transform": {"position": layout["tongue"] + [0]},
              "components": [sprite_component("office/tongue", LAYER, ORDER["tongue"])]}
    gums = [{"name": "Gum" + row.capitalize(), "transform": {"position": layout["gum_" + row] + [0]},
             "components": [sprite_component("office/gum_" + row, LAYER, ORDER["gum"])]}
            for row in ("upper", "lower")]
    teeth = [tooth_entry(mouth, slot) for slot in mouth.teeth]
    throat = {"name": "ThroatHint", "active": False, "transform": {"position": layout["throat_hint"] + [0]},
              "components": [sprite_component("office/throat_hint", LAYER, ORDER["hint"])]}
    fields = {"mouthBackgroundView": ref("MouthBackground", "SpriteRenderer"),
              "xRayViewBackground": ref("XRayBackground", "SpriteRenderer"),
              "tongue": ref("Tongue"), "tooth": [ref(t["name"], "Tooth") for t in teeth]}
    for row, slots in FANG_SLOTS.items():
        for index, field in slots.items():
            fields[field] = ref(mouth.tooth_name(row, index) + "/Fang")
    root = {"name": "CharacterMouth", "transform": {"position": [0, 0, 0]},
            "components": [{"type": "CharacterMouth", "fields": fields}],
            "children": [back, xray, tongue] + teeth + gums + [throat] + groups}
    mouth.ids.assign([root])
    common.write(FILE, {"object": root}, generator)
    return root

