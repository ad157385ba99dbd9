#!/usr/bin/env python3
"""Builds the office scene, the tooth-stone operation template and the reward effect template.

The scene is laid out for the 1920 x 1080 reference screen seen by an orthographic camera of size
5.4 (100 pixels a unit). The patient is scaled so that its mouth interior shows at the art's own
size scaled by MOUTH_SCALE. References into the mouth interior are looked up by name in data/templates/CharacterMouth.json,
so run tools/make_patients.py first when the mouth changes. Run: python3 tools/make_office.py."""
import json
import os

import jsonfmt

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")

MOUTH_BONE_SCALE = 0.6222   # the mouth bone's scale inside every patient template
MOUTH_SCALE = 0.78          # the mouth interior's size on screen, relative to its art
PATIENT_SCALE = round(MOUTH_SCALE / MOUTH_BONE_SCALE, 4)
PATIENT_POSITION = [0, -6.1, 0]  # the patient's root; its mouth lands near the screen's centre
TOOL_REST = [7.6, -3.3, 0]


def read(path):
    with open(os.path.join(DATA, path)) as f:
        return json.load(f)


def write(path, value):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    jsonfmt.write(full, value)


def find(entry, name):
    if entry.get("name") == name:
        return entry
    for child in entry.get("children", []):
        hit = find(child, name)
        if hit:
            return hit
    return None


def component_id(entry, type_name):
    return next(c["id"] for c in entry["components"] if c["type"] == type_name)


def sprite(art, layer, order=0, **fields):
    f = {"sprite": art, "sortingLayerName": layer, "sortingOrder": order}
    f.update(fields)
    return f


def rect(anchor, position, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": position,
         "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


STRETCH = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
           "sizeDelta": [0, 0]}


# ---- the tooth-stone operation -------------------------------------------------------------------

def tooth_stone_template():
    """The scaler: a tool with its graphic, pick-up anchor and working point, the particles at the
    tip, the hand hint, the blinking glow, the icon and the progress ring. The level scene sets the
    targets (tartar spots in the mouth) and wires the end of the operation to the level driver."""
    tool = {
        "id": 1, "name": "ToothStoneMechanic", "tag": "Tool",
        "components": [
            {"id": 2, "type": "BoxCollider2D", "fields": {"size": [2.0, 3.8], "offset": [0, 0.8]}},
            {"id": 3, "type": "ToothStoneMechanic", "fields": {
                "graphicObject": 10, "afterPressedInstrumentPosAndRotation": 12, "toolWorkAreaObject": 13,
                "hintObject": 20, "indicatorSpriteRenderer": 31, "iconObject": 40, "toolProgressBar": 53,
                "migateAnimation": 32, "toolAudioClip": "audio/sfx/scraper", "toolParticle": 15,
                "deviations": [0.45, 0.35], "scaleCoefficientAfterPressing": 1.25,
                "leftRotationZ": 18, "rightRotationZ": -18, "hintColor": "#FFD54A", "targets": []}}],
        "children": [
            {"id": 30, "name": "Indicator", "transform": {"position": [0, 0.9, 0], "scale": [1.1, 1.1, 1]},
             "components": [{"id": 31, "type": "SpriteRenderer", "fields": sprite("tools/tool_glow", "Tools", 0)},
                            {"id": 32, "type": "MigateAnimation", "fields": {"migateCoefficient": 1.12}}]},
            {"id": 10, "name": "Graphic", "transform": {"position": [0, 0, 0], "scale": [0.8, 0.8, 1]},
             "components": [{"id": 11, "type": "SpriteRenderer", "fields": sprite("tools/scraper", "Tools", 5)}],
             "children": [
                 {"id": 12, "name": "PickUpAnchor", "transform": {"position": [0, 0.2, 0]}},
                 {"id": 13, "name": "WorkingPoint", "transform": {"position": [-0.3, 2.69, 0]},
                  "children": [
                      {"id": 14, "name": "Particles", "components": [{"id": 15, "type": "ParticleSystem", "fields": {
                          "sprite": "ui/sparkle", "playOnAwake": False, "looping": True, "startLifetime": 0.6,
                          "startSpeed": 1.4, "startSize": 0.28, "rateOverTime": 24, "direction": 90,
                          "spreadAngle": 160, "gravity": [0, -2.0], "startColor": "#FFFFFF",
                          "endColor": "#D9C77A00", "endSizeMultiplier": 0.4, "shapeRadius": 0.12,
                          "startRotationSpeed": 180, "maxParticles": 60, "sortingLayerName": "Effects", "seed": 11}}]}]}]},
            {"id": 20, "name": "HandHint", "active": False, "transform": {"position": [0.2, 0.6, 0]},
             "components": [{"id": 21, "type": "SpriteRenderer", "fields": sprite("ui/hand_hint", "Effects", 20)}]},
            {"id": 50, "name": "ProgressRing", "transform": {"position": [0, 3.4, 0]},
             "children": [
                 {"id": 51, "name": "Back", "components": [
                     {"id": 54, "type": "SpriteRenderer", "fields": sprite("ui/ring_back", "Tools", 1)}]},
                 {"id": 52, "name": "Fill", "components": [
                     {"id": 55, "type": "SpriteRenderer", "fields": sprite("ui/ring", "Tools", 2, material={
                         "shader": "Sprites/RadialArc", "floats": {"_Arc2": 360}})},
                     {"id": 53, "type": "SpriteRadialFillProgressBar", "fields": {"radialFillMaterial": 55}}]},
                 {"id": 40, "name": "Icon", "transform": {"scale": [0.7, 0.7, 1]}, "components": [
                     {"id": 41, "type": "SpriteRenderer", "fields": sprite("tools/icon_scraper", "Tools", 3)}]}]}]}
    write("templates/Operations/ToothStone.json", {"object": tool})
    return tool


def reward_effect_template():
    effect = {"id": 1, "name": "RewardEffect", "components": [{"id": 2, "type": "ParticleSystem", "fields": {
        "sprite": "ui/sparkle", "playOnAwake": True, "looping": False, "duration": 0.2, "burstCount": 24,
        "rateOverTime": 0, "startLifetime": 1.2, "startSpeed": 4.0, "startSize": 0.5, "direction": 90,
        "spreadAngle": 360, "gravity": [0, -3.0], "startColor": "#FFE36E", "endColor": "#FFFFFF00",
        "endSizeMultiplier": 0.3, "startRotationSpeed": 240, "shapeRadius": 0.2, "maxParticles": 40,
        "sortingLayerName": "Effects", "seed": 5}}]}
    write("templates/Office/RewardEffect.json", {"object": effect})


# ---- the office scene ----------------------------------------------------------------------------

def level_canvas():
    bar_fill = {"id": 112, "name": "Fill", "transform": dict(STRETCH),
                "components": [{"id": 113, "type": "Image", "fields": {
                    "sprite": "office/level_bar_fill", "type": 1, "fillMethod": 0, "fillOrigin": 0,
                    "fillAmount": 0, "raycastTarget": False}}]}
    bar = {"id": 110, "name": "ProgressBar", "transform": rect([0.5, 1], [0, -90], [820, 80]),
           "components": [{"id": 111, "type": "Image", "fields": {"sprite": "office/level_bar_back",
                                                                   "raycastTarget": False}}],
           "children": [
               bar_fill,
               {"id": 114, "name": "Start", "transform": rect([0, 0.5], [30, 0], [10, 10])},
               {"id": 115, "name": "End", "transform": rect([1, 0.5], [-30, 0], [10, 10])},
               {"id": 116, "name": "Particles", "transform": rect([0, 0.5], [30, 0], [90, 90]),
                "components": [{"id": 117, "type": "Image", "fields": {"sprite": "ui/sparkle", "raycastTarget": False}},
                               {"id": 118, "type": "MigateAnimation", "fields": {"migateCoefficient": 1.3,
                                                                                 "startOnActivate": True}}]},
               {"id": 119, "name": "Star", "transform": rect([1, 0.5], [10, 0], [120, 120]),
                "components": [{"id": 120, "type": "Image", "fields": {"sprite": "office/level_bar_star",
                                                                        "raycastTarget": False}}]}]}
    # Two steps home, so that a stray tap does not end the level: the home button slides out a
    # background carrying the button that really leaves; it slides back by itself.
    home_back = {"id": 133, "name": "HomeBackground", "transform": rect([0, 1], [120, -120], [190, 190]),
                 "components": [{"id": 134, "type": "Image", "fields": {"sprite": "ui/panel_small",
                                                                         "raycastTarget": False}}],
                 "children": [{"id": 135, "name": "LeaveButton", "transform": rect([0.5, 0.5], [0, 0], [150, 150]),
                               "components": [
                                   {"id": 136, "type": "Image", "fields": {"sprite": "ui/btn_accept"}},
                                   {"id": 137, "type": "Button", "fields": {"targetGraphic": 136, "onClick": [
                                       {"target": 2, "type": "DentistGameManager",
                                        "method": "GoBackToReception"}]}}]}]}
    home = {"id": 130, "name": "HomeButton", "transform": rect([0, 1], [120, -120], [170, 170]),
            "components": [{"id": 131, "type": "Image", "fields": {"sprite": "ui/btn_home"}},
                           {"id": 132, "type": "Button", "fields": {"targetGraphic": 131, "onClick": [
                               {"target": 138, "type": "ButtonBackgroundAnimation",
                                "method": "ChangeButtonBackgroundView", "argument": False}]}},
                           {"id": 138, "type": "ButtonBackgroundAnimation", "fields": {
                               "buttonBackground": 133, "targetYPosOffset": 190}}]}
    return {"id": 100, "name": "LevelCanvas", "transform": dict(STRETCH),
            "components": [{"id": 101, "type": "Canvas", "fields": {"sortingOrder": 10}},
                           {"id": 102, "type": "UIProgressBarParticle", "fields": {
                               "particlesRect": 116, "startPoint": 114, "endPoint": 115}}],
            "children": [bar, home_back, home]}


def office_scene(tool):
    mouth = read("templates/CharacterMouth.json")["object"]
    mouth_comp = component_id(mouth, "CharacterMouth")
    throat = find(mouth, "ThroatHint")["id"]
    spots = [component_id(s, "ToothStoneTarget") for s in find(mouth, "ToothStoneSpots")["children"]]
    reward = read("templates/Office/RewardMechanic.json")["object"]
    reward_comp = component_id(reward, "RewardCharacterMechanic")
    stone_comp = component_id(tool, "ToothStoneMechanic")

    MOUTH, REWARD, STONE = 20, 40, 60
    driver = {"id": 1, "name": "DentistGameManager",
              "transform": {"position": PATIENT_POSITION, "scale": [PATIENT_SCALE, PATIENT_SCALE, 1]},
              "components": [{"id": 2, "type": "DentistGameManager", "fields": {
                  "skeletonCharacterMouth": [MOUTH, mouth_comp], "throatHint": [MOUTH, throat],
                  "endCameraGamePos": [0, 0, -10], "startCameraMoveDuration": 1.6,
                  "startCharacterPosition": [-15, PATIENT_POSITION[1], 0], "startCharacterScale": 0.75,
                  "rewardCharacterMechanic": [REWARD, reward_comp], "toothOperations": [[STONE, stone_comp]],
                  "progressBar": 113, "levelCanvas": 100, "homeButton": 132, "rewardEffectTemplate": "Office/RewardEffect",
                  "victoryEffectObject": 80, "particlesProgressBar": 102,
                  "victorySoundEffect": "audio/sfx/level_complete", "toothCompleteSound": "audio/sfx/tooth_complete"}}]}
    camera = {"id": 5, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"id": 6, "type": "Camera", "fields": {"orthographicSize": 5.4,
                                                                   "backgroundColor": "#E6F6FF"}}]}
    room = [
        {"id": 10, "name": "Background", "components": [
            {"id": 11, "type": "SpriteRenderer", "fields": sprite("office/office_background", "Background", 0)}]},
        {"id": 12, "name": "Chair", "transform": {"position": [0, -3.3, 0], "scale": [1.4, 1.4, 1]}, "components": [
            {"id": 13, "type": "SpriteRenderer", "fields": sprite("office/dentist_chair", "Background", 1)}]},
        {"id": 16, "name": "Tray", "transform": {"position": [TOOL_REST[0], TOOL_REST[1] - 1.2, 0]}, "components": [
            {"id": 17, "type": "SpriteRenderer", "fields": sprite("treatment/tray", "Default", 0)}]},
    ]
    mouth_instance = {"id": MOUTH, "template": "CharacterMouth"}
    reward_instance = {"id": REWARD, "template": "Office/RewardMechanic", "active": False,
                       "transform": {"position": [0, -3.7, 0]}}
    stone_instance = {"id": STONE, "template": "Operations/ToothStone", "transform": {"position": TOOL_REST},
                      "overrides": {str(stone_comp): {
                          "targets": [[MOUTH, s] for s in spots],
                          "onEndMechanic": [{"target": 2, "type": "DentistGameManager",
                                             "method": "OnCompleteMechanic"}]}}}
    victory = {"id": 80, "name": "VictoryEffect", "active": False, "transform": {"position": [0, 0.5, 0]},
               "children": [
                   {"id": 81, "name": "Burst", "transform": {"scale": [1.1, 1.1, 1]}, "components": [
                       {"id": 82, "type": "SpriteRenderer", "fields": sprite("office/victory_burst", "Background", 2)},
                       {"id": 83, "type": "MigateAnimation", "fields": {"migateCoefficient": 1.06,
                                                                        "startOnActivate": True}}]},
                   {"id": 84, "name": "Confetti", "transform": {"position": [0, 6.0, 0]}, "components": [
                       {"id": 85, "type": "ParticleSystem", "fields": {
                           "sprite": "office/confetti_star", "playOnAwake": True, "looping": True,
                           "rateOverTime": 30, "startLifetime": 4.0, "startSpeed": 1.0, "startSize": 0.45,
                           "direction": -90, "spreadAngle": 40, "gravity": [0, -1.0], "shapeRadius": 9.5,
                           "startRotationSpeed": 200, "startColor": "#FFFFFF", "endColor": "#FFFFFFAA",
                           "maxParticles": 150, "sortingLayerName": "Effects", "seed": 3}}]}]}
    objects = [driver, camera] + room + [mouth_instance, stone_instance, reward_instance, victory, level_canvas()]
    write("scenes/Scene_DoctorOffice_01_S.json", {"objects": objects})


def main():
    tool = tooth_stone_template()
    reward_effect_template()
    office_scene(tool)


if __name__ == "__main__":
    main()
