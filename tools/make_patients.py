#!/usr/bin/env python3
"""Builds the patient templates, their animations and animation references and the patients'
showcase scene from data/art (rig.json per animal); the patients' X-ray tooth and mouth-guard
places come from the mouth layout (tools/office/mouth.py, which tools/make_office.py writes).

Run from anywhere: python3 tools/make_patients.py. Edit this script, not its output."""
from office import common
from office.common import rnd
from office.ids import Scope
from office.mouth import Mouth

GENERATOR = "tools/make_patients.py"
ANIMALS = ["bear", "lion", "elephant", "crocodile"]
LAYER = "Character"
PPU = 100.0
START_DELAY = 1.0  # the patient's entrance lasts about this long
EYELID_BLINK = [[0, 0], [0.12, 1], [0.3, 0]]
# The mouth opening: played once, then the open mouth is held by "open_mouth_loop". The office shows
# the mouth interior a quarter of the way in, so the jaw starts to drop then: the lips, the dark hole
# behind them and the interior all appear on that frame, and the whole mouth grows from the bone's
# "openFrom" height (the jaw's chin on the closed chin) to its full height, the upper lip held still.
OPENING = 0.8
OPEN_AT = OPENING / 4
OPEN_TIME = 0.35
OPEN_STEP = 1 / 30
OPEN_ANCHOR = 182  # px from the opening's centre up to the top of the lips
OPEN_OVERSHOOT = 1.2
# Parts shown or hidden by the animations (through their scale, as animations key transforms).
TOGGLED = ["mouth_closed", "mouth_sad", "mouth_open", "mouth_hole", "tear_l", "tear_r", "trunk", "trunk_up"]
SHOWN = {
    "idle": {"mouth_closed", "trunk"},
    "open_mouth": {"mouth_open", "mouth_hole", "trunk_up"},
    "open_mouth_loop": {"mouth_open", "mouth_hole", "trunk_up"},
    "win": {"mouth_closed", "trunk"},
    "cry": {"mouth_sad", "tear_l", "tear_r", "trunk"},
}
# Sorting orders of the look that follows the finger, drawn over the resting eye, and of the eyelids.
LOOK_ORDER = {"look": 50, "pupil": 51, "eyelid": 52}
# The tooth each patient's X-ray view finds (row, index in the row); none of them a fang.
XRAY_TOOTH = {"bear": ("lower", 5), "lion": ("upper", 2), "elephant": ("lower", 3), "crocodile": ("upper", 5)}


def write(path, data):
    common.write(path, data, GENERATOR)


def read(path):
    return common.read(path)


def sprite_component(sprite, order, **fields):
    return common.sprite_component(sprite, LAYER, order, **fields)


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
    still = lambda: {paths["body"]: [{"time": 0, "scale": [1, 1]}],  # noqa: E731
                     paths["head"]: [{"time": 0, "position": key_pose(bones, "head")}]}
    # open_mouth: the jaw drops once (see OPENING).
    t = still()
    t.update(opening(bones, paths))
    toggles(SHOWN["idle"], t)
    for name in TOGGLED:  # switched to the open mouth's parts as the jaw starts to drop
        if has(name):
            s = [1, 1] if name in SHOWN["open_mouth"] else [0, 0]
            t[paths[name]] += [{"time": rnd(OPEN_AT - 0.001), "scale": t[paths[name]][0]["scale"]},
                               {"time": OPEN_AT, "scale": s}]
    out["open_mouth"] = (OPENING, t)
    # open_mouth_loop: mouth held open and still (the teeth are treated); only arms, ears and tail move.
    t = still()
    t[paths["mouth"]] = [{"time": 0, "position": key_pose(bones, "mouth"), "scale": [1, 1]}]
    sway(t, "arm_l", -3, d)
    sway(t, "arm_r", 3, d)
    sway(t, "tail", 8, d)
    sway(t, "ear_l", 3, d)
    sway(t, "ear_r", -3, d)
    toggles(SHOWN["open_mouth_loop"], t)
    out["open_mouth_loop"] = (d, t)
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


def ease_out_back(u):
    return 1 + (OPEN_OVERSHOOT + 1) * (u - 1) ** 3 + OPEN_OVERSHOOT * (u - 1) ** 2


def opening(bones, paths):
    """Tracks of the mouth bone (its height, about the top of the lips) and of the interior under it
    (flat, so unseen, until the jaw starts to drop)."""
    mouth = bones["mouth"]
    start = mouth["openFrom"]
    rest_x, rest_y = rest(mouth)

    def pose(time, k):
        return {"time": rnd(time), "position": [rest_x, rnd(rest_y + OPEN_ANCHOR * (1 - k) / PPU)], "scale": [1, rnd(k)]}

    steps = round(OPEN_TIME / OPEN_STEP)
    keys = [pose(0, start)] + [pose(OPEN_AT + OPEN_TIME * i / steps, start + (1 - start) * ease_out_back(i / steps))
                               for i in range(steps + 1)]
    s = mouth["interiorScale"]
    interior = [{"time": 0, "scale": [s, 0]}, {"time": rnd(OPEN_AT - 0.001), "scale": [s, 0]},
                {"time": OPEN_AT, "scale": [s, s]}]
    return {paths["mouth"]: keys, paths["mouth"] + "/mouth_interior": interior}


def mouth_places(animal):
    """The patient's X-ray tooth (position, and its z turn as the rotation's x) and mouth-guard
    position, in the space of the mouth interior: the X-ray tooth sits on the crown of its tooth,
    turned as the tooth is;
    the guard sits between the crowns of the two rows."""
    mouth = Mouth()
    row, index = XRAY_TOOTH[animal]
    crowns = [mouth.crown_centre(t["row"], t["index"]) for t in mouth.teeth]
    guard_y = rnd(sum(c[1] for c in crowns) / len(crowns))
    # The X-ray tooth picture is drawn as an upper tooth (crown down); a lower one is turned over.
    turn = mouth.slot(row, index)["rotationZ"] + (180 if row == "lower" else 0)
    return {"xrayToothPos": mouth.crown_centre(row, index), "xrayToothRotation": [turn, 0],
            "mouthGuardLocalPosition": [0, guard_y, 0]}


def patient(rig, animal, anims):
    Animal = animal.capitalize()
    ids = Scope("templates/Patients/%s.json" % Animal, is_template=True)
    bones = {b["name"]: b for b in rig["bones"]}
    children = {}
    for b in rig["bones"]:
        children.setdefault(b["parent"], []).append(b["name"])
    ref = {}  # part name -> path of its object in the template

    def entry(name, path):
        b = bones[name]
        ref[name] = path
        x, y = rest(b)
        tf = {"position": [x, y, 0]}
        scale = b.get("scale", [1, 1])
        active = b.get("visible", True)
        if name in TOGGLED:  # the animations show and hide these through their scale
            scale = [1, 1] if name in SHOWN["idle"] else [0, 0]
            active = True
        if scale != [1, 1]:
            tf["scale"] = [scale[0], scale[1], 1]
        e = {"name": name, "transform": tf, "components": [], "children": []}
        if not active:
            e["active"] = False
        if b.get("sprite"):
            order = LOOK_ORDER[name[:-2]] if name[:-2] in LOOK_ORDER else b["order"]
            e["components"].append(sprite_component(b["sprite"], order))
        if name in ("pupil_l", "pupil_r"):
            eye = bones["eye_" + name[-1]]
            e["components"].append({"type": "EyeTracker", "fields": {"clampMagnitude": rnd(eye["pupilRadius"] / PPU)}})
        for c in children.get(name, []):
            if c in ("pupil_l", "pupil_r"):
                e["children"].extend(eye_pupils(c, path))
            else:
                e["children"].append(entry(c, join(path, c)))
        if name == "mouth":
            s = b["interiorScale"]
            ref["mouth_interior"] = join(path, "mouth_interior")
            e["children"].append({"name": "mouth_interior", "transform": {"position": [0, 0, 0], "scale": [s, s, 1]}})
        if name == "reward":
            ref["present"] = join(path, "present")
            e["children"].append({"name": "present", "transform": {"position": [0, 0, 0]},
                                  "components": [sprite_component("office/present_red", b["order"])]})
        if not e["children"]:
            del e["children"]
        if not e["components"]:
            del e["components"]
        return e

    def eye_pupils(name, eye_path):
        """A resting pupil, always shown, and the look that follows the finger: a copy of the eye
        white carrying the tracking pupil, shown over the resting eye while the patient is treated."""
        b = bones[name]
        side = name[-1]
        rest_pupil = {"name": "pupil_rest_" + side, "transform": {"position": [0, 0, 0]},
                      "components": [sprite_component(b["sprite"], b["order"])]}
        look_path = join(eye_path, "look_" + side)
        ref["look_" + side] = look_path
        look = {"name": "look_" + side, "active": False, "transform": {"position": [0, 0, 0]},
                "components": [sprite_component(bones[b["parent"]]["sprite"], LOOK_ORDER["look"])],
                "children": [entry(name, join(look_path, name))]}
        return [rest_pupil, look]

    root = entry("root", "")
    root["name"] = Animal
    obj = lambda part: ids.ref(ref[part])  # noqa: E731
    skeleton, animator = ids.ref("", "SkeletonAnimation"), ids.ref("", "FrameAnimator")
    opener = {"target": ids.ref("", "PlayCustomSkeletonAnimationAfterStart"), "type": "PlayCustomSkeletonAnimationAfterStart"}
    layout = read("art/office/mouth_layout.json")
    config = "Animations/" + Animal + "/"
    character = {
        "characterID": animal,
        "isUseFang": rig["fangs"],
        "xrayToothSprite": "office/xray_tooth",
        "rewardObjectRenderer": obj("present"),
        "rootBoneForMouth": obj("mouth_interior"),
        "rewardObjectTransformOnAnimal": obj("reward"),
        "rightHandObj": obj("hand_r"),
        "leftHandObj": obj("hand_l"),
        "mouth": "characters/" + animal + "/mouth",
        "xRayBackgroundSprite": "characters/" + animal + "/xray",
        "throatHintLocalPosition": layout["throat_hint"] + [0],
        "graphic": skeleton,
        "winAnimationRedAsset": config + "win",
        "startSittingAnimationRedAsset": config + "idle",
        "leftEye": obj("look_l"), "rightEye": obj("look_r"),
        "leftEyelid": obj("eyelid_l"), "rightEyelid": obj("eyelid_r"),
        "eyeAnimator": animator}
    character.update(mouth_places(animal))
    root["components"] = [
        {"type": "SkeletonAnimation",
         "fields": {"animations": [animal + "/" + n for n in anims], "animationName": "idle", "loop": True}},
        {"type": "DentistSkeletonCharacter", "fields": character},
        {"type": "PlayCustomSkeletonAnimationAfterStart", "fields": {
            "graphic": skeleton, "animationRefAsset": config + "open_mouth", "startDelay": START_DELAY,
            "isLoop": False, "OnAnimationComplete": [
                dict(opener, method="SetLoopStatus", argument=True),
                dict(opener, method="SetNewAnimation", argument=config + "open_mouth_loop")]}},
        {"type": "FrameAnimator", "fields": {"states": [{
            "name": "Eyelid", "duration": EYELID_BLINK[-1][0],
            "curves": [{"target": obj(lid), "scaleY": [{"time": k[0], "value": k[1]} for k in EYELID_BLINK]}
                       for lid in ("eyelid_l", "eyelid_r")]}]}},
    ]
    ids.assign([root])
    return {"object": root}


def join(path, name):
    return name if path == "" else path + "/" + name


def make_patient(animal):
    rig = read("art/characters/" + animal + "/rig.json")
    anims = animations(rig)
    Animal = animal.capitalize()
    for name, (duration, tracks) in anims.items():
        write("anim/%s/%s.json" % (animal, name), {"name": name, "duration": duration, "tracks": tracks})
        write("config/Animations/%s/%s.json" % (Animal, name), {"name": name, "duration": duration})
    template = patient(rig, animal, anims)
    write("templates/Patients/%s.json" % Animal, template)
    return rig


# ---- showcase ------------------------------------------------------------------------------

def showcase(rigs):
    """The four patients in a row, each with a mouth interior over its opening."""
    objects = [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4}}]}]
    scale = 0.5
    for i, animal in enumerate(ANIMALS):
        rig = rigs[animal]
        bones = {b["name"]: b for b in rig["bones"]}
        x = -7.2 + 4.8 * i
        y = -4.8
        objects.append({"template": "Patients/" + animal.capitalize(), "name": animal,
                        "transform": {"position": [x, y, 0], "scale": [scale, scale, 1]}})
        mx, my, name = 0.0, 0.0, "mouth"
        while name is not None:
            px, py = bones[name]["position"]
            mx, my, name = mx + px, my + py, bones[name]["parent"]
        s = bones["mouth"]["interiorScale"] * scale
        objects.append({"template": "CharacterMouth", "name": animal + "_mouth",
                        "transform": {"position": [rnd(x + mx / PPU * scale), rnd(y + my / PPU * scale), 0],
                                      "scale": [rnd(s), rnd(s), 1]}})
    Scope("scenes/patients_showcase.json", is_template=False).assign(objects)
    write("scenes/patients_showcase.json", {"objects": objects})


def main():
    rigs = {animal: make_patient(animal) for animal in ANIMALS}
    showcase(rigs)


if __name__ == "__main__":
    main()
