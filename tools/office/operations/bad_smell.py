"""Bad smell: the spray is brought to the smell over the patient's mouth; it locks there and
sprays by itself while the smell clouds fade."""
from office.common import sprite_component

from . import tool_parts

KIND = "RemoveBadSmellMechanic"
TEMPLATE = "Operations/BadSmell"
GROUP = "BadSmell"
NOZZLE = (-0.61, 2.45)  # the spray's nozzle from its grip (art units)
SCALE = 0.8


def spray_tool(ids, name, target_fields, prefix=""):
    """The spray at `prefix` in its template, for the bad smell and for the antiseptic of the pus
    treatment: its mist shows at the nozzle while it sprays."""
    parts, fields = tool_parts.parts(ids, "tools/icon_spray", prefix)
    fields.update(tool_parts.graphic_fields(ids, prefix))
    p = prefix + "/" if prefix else ""
    fields.update({"toolAudioClip": "audio/sfx/spray", "deviations": [0.6, 0.5], "scaleCoefficientAfterPressing": 1.2,
                   "leftRotationZ": 12, "rightRotationZ": -12, "hintColor": "#B9E08A",
                   "sprayAnimation": ids.ref(p + "Graphic/WorkingPoint/Mist"),
                   # The graphic glides so that the nozzle ends up beside the target.
                   "targetOffset": [round(-NOZZLE[0] * SCALE + 0.4, 3), round(-NOZZLE[1] * SCALE + 0.3, 3), 0]})
    fields.update(target_fields)
    mist = {"name": "Mist", "active": False, "transform": {"position": [-0.9, 0.4, 0], "scale": [1.2, 1.2, 1]},
            "components": [sprite_component("tools/spray_mist", "Tools", 6),
                           {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.15, "startOnActivate": True}}]}
    graphic = tool_parts.graphic("tools/spray", NOZZLE, SCALE)
    graphic["children"][1]["children"] = [mist]
    return {"name": name, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": [2.0, 3.6], "offset": [0, 0.8]}},
                           {"type": KIND, "fields": fields}],
            "children": [parts[0], graphic] + parts[1:]}


def template(ids):
    return spray_tool(ids, KIND, {})


def mouth_targets(mouth):
    """The smell over the middle of the mouth: a big grumpy cloud and two puffs, hidden until the
    operation shows them; the target is the group itself."""
    order = mouth.ORDER["xray_spot"]
    clouds = [("Cloud", "treatment/smell_cloud", [0, 0.2]), ("PuffLeft", "treatment/smell_puff", [-1.5, 0.55]),
              ("PuffRight", "treatment/smell_puff", [1.6, 0.4])]
    return {"name": GROUP, "active": False, "transform": {"position": [0, 0, 0]},
            "components": [{"type": "BadSmellTarget", "fields": {
                "effectSpriteRenderers": [mouth.ids.ref(GROUP + "/" + name, "SpriteRenderer") for name, _, _ in clouds],
                "currentObjectTransform": mouth.ids.ref(GROUP)}}],
            "children": [{"name": name, "transform": {"position": at + [0]},
                          "components": [sprite_component(art, mouth.LAYER, order)]} for name, art, at in clouds]}


def instance(office):
    """On the tray; its start shows the smell, its end hides it and moves the level on."""
    smell = office.mouth_ref(GROUP)
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#" + KIND: {
                "target": office.mouth_ref(GROUP, "BadSmellTarget"),
                "onStartMechanic": [office.set_active(smell, True)],
                "onEndMechanic": [office.set_active(smell, False), office.driver_call("OnCompleteMechanic")]}}}
