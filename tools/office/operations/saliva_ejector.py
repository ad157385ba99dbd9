"""Saliva ejector: saliva gathers in the patient's mouth in three stages while the level goes on;
the ejector is brought to it, snaps to its working place and sucks the stages away one by one,
then hands the level on to the driver itself."""
from office.common import sprite_component

from . import tool_parts

KIND = "SalivaEjector"
TEMPLATE = "Operations/SalivaEjector"
GROUP = "Saliva"
TIP = (-0.49, 2.62)        # the ejector's tip from its grip (art units)
SCALE = 0.8
HELD = 1.2
SALIVA = [0, -0.25]        # the puddle, in mouth space, over the tongue between the rows
# Where the patient's mouth sits on screen (world units) and its scale: the level driver puts the
# mouth interior on the patient's mouth bone.
MOUTH_ON_SCREEN = (0, -0.38)
MOUTH_SCALE = 0.78


def snap_position():
    """The graphic's world position at work: its tip (at the held scale) on the saliva."""
    saliva = (MOUTH_ON_SCREEN[0] + SALIVA[0] * MOUTH_SCALE, MOUTH_ON_SCREEN[1] + SALIVA[1] * MOUTH_SCALE)
    k = SCALE * HELD
    return [round(saliva[0] - TIP[0] * k, 3), round(saliva[1] - TIP[1] * k, 3), 0]


def template(ids):
    parts, fields = tool_parts.parts(ids, "tools/icon_saliva_ejector")
    fields.update(tool_parts.graphic_fields(ids))
    fields.update({"toolAudioClip": "audio/sfx/suction", "deviations": [0.9, 0.5], "scaleCoefficientAfterPressing": HELD,
                   "leftRotationZ": 10, "rightRotationZ": -10, "hintColor": "#CDEFFF",
                   "targetPosition": snap_position(), "timeBetweenChangingStates": 10,
                   "tollParticleSystem": ids.ref("Graphic/WorkingPoint/Suction")})
    suction = {"name": "Suction", "active": False, "components": [{"type": "ParticleSystem", "fields": {
        "sprite": "treatment/foam_bubble", "playOnAwake": True, "looping": True, "startLifetime": 0.5,
        "startSpeed": 1.6, "startSize": 0.3, "rateOverTime": 30, "direction": -90, "spreadAngle": 120,
        "gravity": [0, 2.5], "startColor": "#CDEFFF", "endColor": "#FFFFFF00", "endSizeMultiplier": 0.3,
        "shapeRadius": 0.5, "maxParticles": 40, "sortingLayerName": "Effects", "seed": 17}}]}
    graphic = tool_parts.graphic("tools/saliva_ejector", TIP, SCALE)
    graphic["children"][1]["children"] = [suction]
    return {"name": KIND, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": [2.0, 3.8], "offset": [0, 0.8]}},
                           {"type": KIND, "fields": fields}],
            "children": [parts[0], graphic] + parts[1:]}


def mouth_targets(mouth):
    """The three stages of the puddle, stacked, all hidden until the build-up or the ejector shows
    them."""
    order = mouth.ORDER["spot"]
    return {"name": GROUP, "transform": {"position": SALIVA + [0]},
            "children": [{"name": "Stage%d" % n, "active": False,
                          "components": [sprite_component("treatment/saliva_stage_%d" % n, mouth.LAYER, order)]}
                         for n in (1, 2, 3)]}


def instance(office):
    """On the tray, with the three stages in the mouth."""
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#" + KIND: {
                "firstStage": office.mouth_ref(GROUP + "/Stage1", "SpriteRenderer"),
                "secondStage": office.mouth_ref(GROUP + "/Stage2", "SpriteRenderer"),
                "thirdStage": office.mouth_ref(GROUP + "/Stage3", "SpriteRenderer")}}}


def driver_events(office):
    """The patient's arrival starts the build-up, so the saliva gathers during the operations before
    the ejector's turn."""
    return {"onStartGame": [{"target": office.operation_ref(KIND, "", KIND), "type": KIND, "method": "SetupMiniGame"}]}
