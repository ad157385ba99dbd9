"""Microbe removal: the magnifier chases a microbe on the tongue until it has stayed on it long
enough, then the deep-mouth view opens and its wandering microbes are tapped away."""
from office.common import sprite_component

from . import tool_parts

KIND = "RemoveMicrobesMechanic1"
TEMPLATE = "Operations/Microbes"
GROUP = "Microbes"
DEEP = GROUP + "/DeepMouth"
LAYER = "Teeth"
ORDER = {"chase": 5, "glow": 6, "view": 10, "microbe": 12, "burst": 14}
CHASE_AT = [0.9, -0.45]
FLIGHT_TO = [-1.0, -0.2]
# The deep-mouth microbes (mouth space) and the loops they wander along (offsets from their start).
MICROBES = [([-2.3, 0.55], [[0.5, 0.35], [0.9, -0.2], [0.3, -0.45]]),
            ([2.25, 0.6], [[-0.6, 0.3], [-0.8, -0.35], [-0.2, -0.5]]),
            ([-1.05, -0.55], [[0.55, 0.4], [1.0, 0.0], [0.4, -0.3]]),
            ([1.15, -0.5], [[-0.45, 0.45], [-0.9, 0.1], [-0.35, -0.3]]),
            ([0.0, 1.0], [[0.7, -0.2], [0.0, -0.45], [-0.7, -0.2]])]
SHINE = {"startOutlineColor": "#FFF4E000", "endOutlineColor": "#FFD23F"}
OUTLINE = {"shader": "Sprites/Outline", "floats": {"_OutlineWidth": 6}}
LENS = (0, 1.94)  # the lens centre from the magnifier's grip, in its art


def template(ids):
    """The magnifier with its lens as the working point, and the parts every tool has."""
    parts, part_fields = tool_parts.parts(ids, "tools/icon_magnifier")
    fields = {"toolAudioClip": "audio/sfx/microbe_squeak", "deviations": [0.5, 0.5],
              "persecutionSpeed": 2, "persecutionTime": 1.5, "microbeFearSound": "audio/sfx/microbe_fear",
              "microbesMiniGameStartSound": "audio/sfx/microbe_chase_won", "microbesMissSound": "audio/sfx/microbe_miss",
              "throatHintSpeed": 0.5, "throatHintFadeValue": 0.55, "microbePulsatingCount": 3,
              "microbePulsatingScaleOffset": 0.12, "scaleCoefficientAfterPressing": 1.25,
              "leftRotationZ": 14, "rightRotationZ": -14, "hintColor": "#FFD54A"}
    fields.update(tool_parts.graphic_fields(ids))
    fields.update(part_fields)
    return {"name": KIND, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": [2.0, 3.6], "offset": [0, 0.9]}},
                           {"type": KIND, "fields": fields}],
            "children": [parts[0], tool_parts.graphic("tools/magnifier", LENS)] + parts[1:]}


def microbe_entry(mouth, i, start, loop):
    name = "Microbe_%d" % i
    path = [[round(start[0] + dx, 4), round(start[1] + dy, 4), 0] for dx, dy in loop] + [start + [0]]
    return {"name": name, "transform": {"position": start + [0], "scale": [0.9, 0.9, 1]},
            "components": [
                sprite_component("treatment/microbe_%d" % (i % 3 + 1), LAYER, ORDER["microbe"], material=OUTLINE),
                {"type": "CircleCollider2D", "fields": {"radius": 0.7}},
                {"type": "RemoveMicrobesTarget", "fields": dict(
                    SHINE, firework=mouth.ids.ref(DEEP + "/Burst_%d" % i), outlineMaterial=OUTLINE,
                    microbeClip="audio/sfx/microbe_squeak", removeMicrobeClip="audio/sfx/microbe_gone")},
                {"type": "TweenAnimation", "fields": {
                    "animationType": "LocalPath", "path": path, "duration": 3.2, "loops": -1,
                    "loopType": "Restart", "easeType": "Linear", "autoPlay": False}}]}


def burst_entry(i):
    return {"name": "Burst_%d" % i, "active": False, "components": [{"type": "ParticleSystem", "fields": {
        "sprite": "ui/sparkle", "playOnAwake": True, "looping": False, "duration": 0.15, "burstCount": 14,
        "rateOverTime": 0, "startLifetime": 0.6, "startSpeed": 2.5, "startSize": 0.35, "direction": 90,
        "spreadAngle": 360, "gravity": [0, 0], "startColor": "#8EE07A", "endColor": "#FFFFFF00",
        "endSizeMultiplier": 0.3, "shapeRadius": 0.15, "maxParticles": 20, "sortingLayerName": LAYER,
        "sortingOrder": ORDER["burst"]}}]}


def mouth_targets(mouth):
    """The chase microbe on the tongue, the point it darts to, the throat glow, and the deep-mouth
    view with its microbes; hidden until the operation starts."""
    deep = {"name": "DeepMouth", "active": False,
            "components": [sprite_component("treatment/deep_mouth", LAYER, ORDER["view"])],
            "children": [microbe_entry(mouth, i, start, loop) for i, (start, loop) in enumerate(MICROBES)] +
                        [burst_entry(i) for i in range(len(MICROBES))]}
    chase = {"name": "ChaseMicrobe", "transform": {"position": CHASE_AT + [0], "scale": [0.8, 0.8, 1]},
             "components": [sprite_component("treatment/microbe_2", LAYER, ORDER["chase"]),
                            {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.15, "startOnActivate": True}}]}
    glow = {"name": "ThroatGlow", "transform": {"position": mouth.layout["throat_hint"] + [0]},
            "components": [sprite_component("office/throat_hint", LAYER, ORDER["glow"], color=[1, 1, 1, 0])]}
    return {"name": GROUP, "active": False, "children": [
        chase, {"name": "FlightPoint", "transform": {"position": FLIGHT_TO + [0]}}, glow, deep]}


def instance(office):
    """The magnifier on the tray of tools, aimed at the microbes of the mouth; the microbes show
    while it runs, and its end hides them and moves the level on."""
    group = office.mouth_ref(GROUP)
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#" + KIND: {
                "targetMicrobe": office.mouth_ref(GROUP + "/ChaseMicrobe"),
                "targetMicrobePoint": office.mouth_ref(GROUP + "/FlightPoint"),
                "deepMouthView": office.mouth_ref(DEEP),
                "throatHint": office.mouth_ref(GROUP + "/ThroatGlow", "SpriteRenderer"),
                "microbes": [office.mouth_ref(DEEP + "/Microbe_%d" % i, "RemoveMicrobesTarget")
                             for i in range(len(MICROBES))],
                "onStartMechanic": [{"target": group, "method": "SetActive", "argument": True}],
                "onEndMechanic": [{"target": group, "method": "SetActive", "argument": False},
                                  office.driver_call("OnCompleteMechanic")]}}}
