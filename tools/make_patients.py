#!/usr/bin/env python3
"""Builds the patient templates, their animations and animation references, the mouth interior
template and the patients' showcase scene from data/art (rig.json per animal, mouth_layout.json).

Run from anywhere: python3 tools/make_patients.py. Edit this script, not its output."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")
ANIMALS = ["bear", "lion", "elephant", "crocodile"]
LAYER = "Character"
PPU = 100.0
START_DELAY = 1.0  # the patient's entrance lasts about this long
EYELID_BLINK = [[0, 0], [0.12, 1], [0.3, 0]]
# Parts shown or hidden by the animations (through their scale, as animations key transforms).
TOGGLED = ["mouth_closed", "mouth_sad", "mouth_open", "tear_l", "tear_r", "trunk", "trunk_up"]
SHOWN = {
    "idle": {"mouth_closed", "trunk"},
    "open_mouth": {"mouth_open", "trunk_up"},
    "win": {"mouth_closed", "trunk"},
    "cry": {"mouth_sad", "tear_l", "tear_r", "trunk"},
}
MOUTH_ORDER = {"back": 30, "tongue": 31, "tooth": 32, "fang": 33, "spot": 34, "gum": 35, "hint": 36, "outline": 37,
               "arc": 38}
# Tartar spots of the tooth-stone operation: (row, tooth index), in the order the scaler meets them.
TARTAR_TEETH = [("upper", 2), ("upper", 5), ("lower", 6), ("lower", 1)]
TARTAR_FROM_PIVOT = 0.62  # the spot's distance from the tooth's gum-end pivot, towards the crown
FANG_SLOTS = {"upper": {1: "leftUpFang", 6: "rightUpFang"}, "lower": {1: "leftDownFang", 6: "rightDownFang"}}
HINT_COLOR = [0, 1, 0, 0]
# Sorting orders of the look that follows the finger, drawn over the resting eye, and of the eyelids.
LOOK_ORDER = {"look": 50, "pupil": 51, "eyelid": 52}


def rnd(v):
    return round(v, 4)


def write(path, data):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def read(path):
    with open(os.path.join(DATA, path)) as f:
        return json.load(f)


def pivot_of(sprite):
    try:
        return read("art/" + sprite + ".import.json").get("pivot", [0.5, 0.5])
    except FileNotFoundError:
        return [0.5, 0.5]


class Ids:
    def __init__(self):
        self.next = 1

    def __call__(self):
        self.next += 1
        return self.next - 1


def sprite_component(ids, sprite, order, **fields):
    f = {"sprite": sprite, "sortingLayerName": LAYER, "sortingOrder": order}
    f.update(fields)
    return {"id": ids(), "type": "SpriteRenderer", "fields": f}


# ---- patients ------------------------------------------------------------------------------

def bone_paths(rig):
    parents = {b["name"]: b["parent"] for b in rig["bones"]}
    paths = {}
    for b in rig["bones"]:
        chain, name = [], b["name"]
        while parents[name] is not None:
            chain.append(name)
            name = parents[name]
        paths[b["name"]] = "/".join(reversed(chain))
    return paths


def rest(bone):
    x, y = bone["position"]
    return [rnd(x / PPU), rnd(y / PPU)]


def key_pose(bones, name, offset=(0, 0)):
    x, y = rest(bones[name])
    return [rnd(x + offset[0] / PPU), rnd(y + offset[1] / PPU)]


def animations(rig):
    """The office and reception animations of one patient, as bone path -> keyframes."""
    bones = {b["name"]: b for b in rig["bones"]}
    paths = bone_paths(rig)
    has = bones.__contains__

    def toggles(shown, tracks):
        for name in TOGGLED:
            if has(name):
                s = [1, 1] if name in shown else [0, 0]
                tracks.setdefault(paths[name], []).append({"time": 0, "scale": s})

    def sway(tracks, name, degrees, duration):
        if has(name):
            tracks[paths[name]] = [{"time": 0, "rotation": 0}, {"time": duration / 2, "rotation": degrees},
                                   {"time": duration, "rotation": 0}]

    out = {}
    # idle: breathing and a gentle bob of the head.
    d = 2.0
    t = {paths["body"]: [{"time": 0, "scale": [1, 1]}, {"time": d / 2, "scale": [1.015, 1.02]},
                         {"time": d, "scale": [1, 1]}],
         paths["head"]: [{"time": 0, "position": key_pose(bones, "head")},
                         {"time": d / 2, "position": key_pose(bones, "head", (0, 5))},
                         {"time": d, "position": key_pose(bones, "head")}]}
    sway(t, "arm_l", -2, d)
    sway(t, "arm_r", 2, d)
    sway(t, "tail", 6, d)
    toggles(SHOWN["idle"], t)
    out["idle"] = (d, t)
    # open_mouth: mouth held open and still (the teeth are treated); only arms, ears and tail move.
    t = {paths["body"]: [{"time": 0, "scale": [1, 1]}], paths["head"]: [{"time": 0, "position": key_pose(bones, "head")}]}
    sway(t, "arm_l", -3, d)
    sway(t, "arm_r", 3, d)
    sway(t, "tail", 8, d)
    sway(t, "ear_l", 3, d)
    sway(t, "ear_r", -3, d)
    toggles(SHOWN["open_mouth"], t)
    out["open_mouth"] = (d, t)
    # win: arms up and a bounce.
    d = 0.8
    t = {paths["body"]: [{"time": 0, "position": key_pose(bones, "body"), "scale": [1, 1]},
                         {"time": d / 2, "position": key_pose(bones, "body", (0, 40)), "scale": [0.98, 1.03]},
                         {"time": d, "position": key_pose(bones, "body"), "scale": [1, 1]}],
         paths["arm_l"]: [{"time": 0, "rotation": -135}, {"time": d / 2, "rotation": -150}, {"time": d, "rotation": -135}],
         paths["arm_r"]: [{"time": 0, "rotation": 135}, {"time": d / 2, "rotation": 150}, {"time": d, "rotation": 135}]}
    sway(t, "tail", 15, d)
    toggles(SHOWN["win"], t)
    out["win"] = (d, t)
    # cry: sad mouth, falling tears, a sobbing head.
    d = 1.2
    t = {paths["head"]: [{"time": 0, "rotation": 0, "position": key_pose(bones, "head")},
                         {"time": d / 4, "rotation": 3, "position": key_pose(bones, "head", (0, -6))},
                         {"time": 3 * d / 4, "rotation": -3, "position": key_pose(bones, "head", (0, -6))},
                         {"time": d, "rotation": 0, "position": key_pose(bones, "head")}]}
    for tear in ("tear_l", "tear_r"):
        if has(tear):
            t[paths[tear]] = [{"time": 0, "position": key_pose(bones, tear)},
                              {"time": d, "position": key_pose(bones, tear, (0, -60))}]
    toggles(SHOWN["cry"], t)
    out["cry"] = (d, t)
    return out


def patient(rig, animal, anims):
    ids = Ids()
    Animal = animal.capitalize()
    bones = {b["name"]: b for b in rig["bones"]}
    children = {}
    for b in rig["bones"]:
        children.setdefault(b["parent"], []).append(b["name"])
    ref = {}  # bone name -> object id

    def entry(name):
        b = bones[name]
        oid = ids()
        ref[name] = oid
        x, y = rest(b)
        tf = {"position": [x, y, 0]}
        scale = b.get("scale", [1, 1])
        active = b.get("visible", True)
        if name in TOGGLED:  # the animations show and hide these through their scale
            scale = [1, 1] if name in SHOWN["idle"] else [0, 0]
            active = True
        if scale != [1, 1]:
            tf["scale"] = [scale[0], scale[1], 1]
        e = {"id": oid, "name": name, "transform": tf, "components": [], "children": []}
        if not active:
            e["active"] = False
        if b.get("sprite"):
            order = LOOK_ORDER[name[:-2]] if name[:-2] in LOOK_ORDER else b["order"]
            e["components"].append(sprite_component(ids, b["sprite"], order))
        if name in ("pupil_l", "pupil_r"):
            eye = bones["eye_" + name[-1]]
            e["components"].append({"id": ids(), "type": "EyeTracker",
                                    "fields": {"clampMagnitude": rnd(eye["pupilRadius"] / PPU)}})
        for c in children.get(name, []):
            if c in ("pupil_l", "pupil_r"):
                e["children"].extend(eye_pupils(c))
            else:
                e["children"].append(entry(c))
        if name == "mouth":
            s = b["interiorScale"]
            oid = ids()
            ref["mouth_interior"] = oid
            e["children"].append({"id": oid, "name": "mouth_interior",
                                  "transform": {"position": [0, 0, 0], "scale": [s, s, 1]}})
        if name == "reward":
            oid = ids()
            ref["present"] = oid
            e["children"].append({"id": oid, "name": "present", "transform": {"position": [0, 0, 0]},
                                  "components": [sprite_component(ids, "office/present_red", b["order"])]})
        if not e["children"]:
            del e["children"]
        if not e["components"]:
            del e["components"]
        return e

    def eye_pupils(name):
        """A resting pupil, always shown, and the look that follows the finger: a copy of the eye
        white carrying the tracking pupil, shown over the resting eye while the patient is treated."""
        b = bones[name]
        side = name[-1]
        rest_pupil = {"id": ids(), "name": "pupil_rest_" + side, "transform": {"position": [0, 0, 0]},
                      "components": [sprite_component(ids, b["sprite"], b["order"])]}
        look_id = ids()
        ref["look_" + side] = look_id
        look = {"id": look_id, "name": "look_" + side, "active": False, "transform": {"position": [0, 0, 0]},
                "components": [sprite_component(ids, bones[b["parent"]]["sprite"], LOOK_ORDER["look"])],
                "children": [entry(name)]}
        return [rest_pupil, look]

    root = entry("root")
    root["name"] = Animal
    skeleton, character, opener, animator = ids(), ids(), ids(), ids()
    layout = read("art/office/mouth_layout.json")
    config = "Animations/" + Animal + "/"
    root["components"] = [
        {"id": skeleton, "type": "SkeletonAnimation",
         "fields": {"animations": [animal + "/" + n for n in anims], "animationName": "idle", "loop": True}},
        {"id": character, "type": "DentistSkeletonCharacter", "fields": {
            "characterID": animal,
            "isUseFang": rig["fangs"],
            "xrayToothSprite": "office/xray_tooth",
            "rewardObjectRenderer": ref["present"],
            "rootBoneForMouth": ref["mouth_interior"],
            "rewardObjectTransformOnAnimal": ref["reward"],
            "rightHandObj": ref["hand_r"],
            "leftHandObj": ref["hand_l"],
            "mouth": "characters/" + animal + "/mouth",
            "xRayBackgroundSprite": "characters/" + animal + "/xray",
            "throatHintLocalPosition": layout["throat_hint"] + [0],
            "graphic": skeleton,
            "winAnimationRedAsset": config + "win",
            "startSittingAnimationRedAsset": config + "idle",
            "leftEye": ref["look_l"], "rightEye": ref["look_r"],
            "leftEyelid": ref["eyelid_l"], "rightEyelid": ref["eyelid_r"],
            "eyeAnimator": animator}},
        {"id": opener, "type": "PlayCustomSkeletonAnimationAfterStart", "fields": {
            "graphic": skeleton, "animationRefAsset": config + "open_mouth", "startDelay": START_DELAY}},
        {"id": animator, "type": "FrameAnimator", "fields": {"states": [{
            "name": "Eyelid", "duration": EYELID_BLINK[-1][0],
            "curves": [{"target": ref[lid], "scaleY": [{"time": k[0], "value": k[1]} for k in EYELID_BLINK]}
                       for lid in ("eyelid_l", "eyelid_r")]}]}},
    ]
    return {"object": root}, ref


def make_patient(animal):
    rig = read("art/characters/" + animal + "/rig.json")
    anims = animations(rig)
    Animal = animal.capitalize()
    for name, (duration, tracks) in anims.items():
        write("anim/%s/%s.json" % (animal, name), {"name": name, "duration": duration, "tracks": tracks})
        write("config/Animations/%s/%s.json" % (Animal, name), {"name": name, "duration": duration})
    template, _ = patient(rig, animal, anims)
    write("templates/Patients/%s.json" % Animal, template)
    return rig


# ---- mouth interior ------------------------------------------------------------------------

def mouth_interior():
    layout = read("art/office/mouth_layout.json")
    ids = Ids()
    root_id, mouth_id = ids(), ids()
    back = {"id": ids(), "name": "MouthBackground", "transform": {"position": [0, 0, 0]},
            "components": [sprite_component(ids, "office/mouth_back", MOUTH_ORDER["back"])]}
    xray = {"id": ids(), "name": "XRayBackground", "active": False, "transform": {"position": [0, 0, 0]},
            "components": [sprite_component(ids, "office/xray_background", MOUTH_ORDER["back"])]}
    tongue = {"id": ids(), "name": "Tongue", "transform": {"position": layout["tongue"] + [0]},
              "components": [sprite_component(ids, "office/tongue", MOUTH_ORDER["tongue"])]}
    gums = [{"id": ids(), "name": "Gum" + row.capitalize(), "transform": {"position": layout["gum_" + row] + [0]},
             "components": [sprite_component(ids, "office/gum_" + row, MOUTH_ORDER["gum"])]}
            for row in ("upper", "lower")]
    teeth, tooth_ids, fangs = [], [], {}
    for slot in layout["teeth"]:
        row, index = slot["row"], slot["index"]
        tid, comp = ids(), ids()
        tooth_ids.append(comp)
        pivot_y = pivot_of("office/tooth_" + row)[1]
        crown = rnd(-(pivot_y - 0.5) * 156 / PPU)  # the crown's centre from the gum-end pivot
        view, hint, outline, arc = ids(), ids(), ids(), ids()
        kids = [
            {"id": view, "name": "View", "transform": {"position": [0, 0, 0]},
             "components": [sprite_component(ids, "office/tooth_" + row, MOUTH_ORDER["tooth"])]},
        ]
        hint_comp_id = ids()
        hint_entry = {"id": hint, "name": "Hint", "transform": {"position": [0, 0, 0]},
                      "components": [sprite_component(ids, "office/tooth_hint_" + row, MOUTH_ORDER["hint"],
                                                      color=HINT_COLOR)]}
        fields = {"toothView": view, "toothHintView": hint, "outlineStartViewObject": outline,
                  "outlineFillSpriteObject": arc}
        fang_name = FANG_SLOTS[row].get(index)
        hint_fields = {}
        if fang_name:
            fang, fang_hint = ids(), ids()
            fangs[fang_name] = fang
            kids.append({"id": fang, "name": "Fang", "active": False, "transform": {"position": [0, 0, 0]},
                         "components": [sprite_component(ids, "office/fang_%s_yellow" % row, MOUTH_ORDER["fang"])]})
            kids.append({"id": fang_hint, "name": "FangHint", "active": False, "transform": {"position": [0, 0, 0]},
                         "components": [sprite_component(ids, "office/fang_hint_" + row, MOUTH_ORDER["hint"],
                                                         color=HINT_COLOR)]})
            fields.update({"fang": fang, "yellowFangSprite": "office/fang_%s_yellow" % row,
                           "whiteFangSprite": "office/fang_" + row})
            hint_fields["fangHint"] = fang_hint
        hint_entry["components"].append({"id": hint_comp_id, "type": "ToothHint", "fields": hint_fields})
        kids.append(hint_entry)
        kids.append({"id": outline, "name": "Outline", "transform": {"position": [0, crown, 0]},
                     "components": [sprite_component(ids, "office/tooth_outline", MOUTH_ORDER["outline"])]})
        kids.append({"id": arc, "name": "Arc", "transform": {"position": [0, crown, 0]},
                     "components": [sprite_component(ids, "office/tooth_arc", MOUTH_ORDER["arc"], material={
                         "shader": "Sprites/RadialArc", "floats": {"_Arc2": 360}})]})
        teeth.append({"id": tid, "name": "Tooth_%s_%d" % (row, index),
                      "transform": {"position": [slot["x"], slot["y"], 0], "rotation": [0, 0, slot["rotationZ"]]},
                      "components": [{"id": comp, "type": "Tooth", "fields": fields}], "children": kids})
    throat = {"id": ids(), "name": "ThroatHint", "active": False, "transform": {"position": layout["throat_hint"] + [0]},
              "components": [sprite_component(ids, "office/throat_hint", MOUTH_ORDER["hint"])]}
    spots = tartar_spots(ids, layout, teeth)
    mouth_fields = {"mouthBackgroundView": back["components"][0]["id"],
                    "xRayViewBackground": xray["components"][0]["id"],
                    "tongue": tongue["id"], "tooth": tooth_ids}
    mouth_fields.update(fangs)
    root = {"id": root_id, "name": "CharacterMouth", "transform": {"position": [0, 0, 0]},
            "components": [{"id": mouth_id, "type": "CharacterMouth", "fields": mouth_fields}],
            "children": [back, xray, tongue] + teeth + gums + [throat, spots]}
    write("templates/CharacterMouth.json", {"object": root})


def tartar_spots(ids, layout, teeth):
    """The group of tartar spots, inactive until the tooth-stone operation shows it."""
    group = {"id": ids(), "name": "ToothStoneSpots", "active": False, "transform": {"position": [0, 0, 0]},
             "children": []}
    for row, index in TARTAR_TEETH:
        slot = next(t for t in layout["teeth"] if t["row"] == row and t["index"] == index)
        tooth = next(t for t in teeth if t["name"] == "Tooth_%s_%d" % (row, index))
        angle = math.radians(slot["rotationZ"])
        toward_crown = -1 if row == "upper" else 1
        dx, dy = -math.sin(angle) * toward_crown * TARTAR_FROM_PIVOT, math.cos(angle) * toward_crown * TARTAR_FROM_PIVOT
        spot_id, target_id = ids(), ids()
        renderer = sprite_component(ids, "treatment/tartar_spot", MOUTH_ORDER["spot"])
        group["children"].append({
            "id": spot_id, "name": "Tartar_%s_%d" % (row, index),
            "transform": {"position": [rnd(slot["x"] + dx), rnd(slot["y"] + dy), 0], "rotation": [0, 0, slot["rotationZ"]]},
            "components": [renderer, {"id": target_id, "type": "ToothStoneTarget", "fields": {
                "relatedTooth": tooth["components"][0]["id"], "currentObjectTransform": spot_id,
                "targetSpriteRenderer": renderer["id"]}}]})
    return group


# ---- showcase ------------------------------------------------------------------------------

def showcase(rigs):
    """The four patients in a row, each with a mouth interior over its opening."""
    objects = [{"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                "components": [{"id": 2, "type": "Camera", "fields": {"orthographicSize": 5.4}}]}]
    scale, oid = 0.5, 10
    for i, animal in enumerate(ANIMALS):
        rig = rigs[animal]
        bones = {b["name"]: b for b in rig["bones"]}
        x = -7.2 + 4.8 * i
        y = -4.8
        objects.append({"id": oid, "template": "Patients/" + animal.capitalize(), "name": animal,
                        "transform": {"position": [x, y, 0], "scale": [scale, scale, 1]}})
        mx, my, name = 0.0, 0.0, "mouth"
        while name is not None:
            px, py = bones[name]["position"]
            mx, my, name = mx + px, my + py, bones[name]["parent"]
        s = bones["mouth"]["interiorScale"] * scale
        objects.append({"id": oid + 1, "template": "CharacterMouth", "name": animal + "_mouth",
                        "transform": {"position": [rnd(x + mx / PPU * scale), rnd(y + my / PPU * scale), 0],
                                      "scale": [rnd(s), rnd(s), 1]}})
        oid += 10
    write("scenes/patients_showcase.json", {"objects": objects})


def main():
    rigs = {animal: make_patient(animal) for animal in ANIMALS}
    mouth_interior()
    showcase(rigs)


if __name__ == "__main__":
    main()
