"""Tweezers for spikes: the tweezers pull four spikes out of the mouth and lay them on a tray that
slides in under the mouth while they are held."""
from office.common import sprite_component

from . import tool_parts

KIND = "TwezzerForSpites"
TEMPLATE = "Operations/Tweezers"
SPIKES_TEMPLATE = "Operations/TweezersSpikes"
TRAY_GROUP = "TweezersTray"
TRAY = TRAY_GROUP + "/Tray"
TRAY_HIDDEN_X = -13.5  # where the tweezers park the tray (its local x, off the screen)
TRAY_Y = -2.9
# The tray's parent undoes the mouth interior's scale, so the tray moves in world units.
TRAY_GROUP_SCALE = 1.282
TRAY_GROUP_AT = [-1.9, 0]  # in mouth space: the tray comes in at the left of the patient
# The spikes, in mouth space: (name, art, position, rotation), in the order the tip meets them.
SPIKES = [
    ("Fishbone_upper", "treatment/spike_fishbone", [-2.1, 0.75], 24),
    ("Splinter_upper", "treatment/spike_splinter", [1.25, 0.85], -18),
    ("Splinter_lower", "treatment/spike_splinter", [-1.05, -0.8], 14),
    ("Fishbone_lower", "treatment/spike_fishbone", [2.3, -0.7], -26),
]
# Slots on the tray, in the tray's own space.
SLOTS = [[-0.85, 0.3], [0.85, 0.3], [-0.85, -0.3], [0.85, -0.3]]
SHINE = {"startOutlineColor": "#FFF4E000", "endOutlineColor": "#FFD23F"}


def template(ids):
    """The tweezers: the graphic that opens and closes, its tip (gripped spikes hang from it), the
    pick-up anchor, the hand hint, the glow, the icon and the progress ring. The scene points them
    at the tray in the mouth interior and wires their end to the level driver."""
    ref = ids.ref
    parts, part_fields = tool_parts.parts(ids, "tools/icon_tweezers", ring_on="Graphic/Tip")
    fields = {"graphicObject": ref("Graphic"), "afterPressedInstrumentPosAndRotation": ref("Graphic/PickUpAnchor"),
              "toolWorkAreaObject": ref("Graphic/Tip"), "toolAudioClip": "audio/sfx/tweezers",
              "twezzerView": ref("Graphic", "SpriteRenderer"), "openView": "tools/tweezers_open",
              "closedView": "tools/tweezers_closed", "targetsTemplate": SPIKES_TEMPLATE,
              "deviations": [0.55, 0.45], "deviationsTray": [1.5, 0.8], "withTrashPos": [5.6, -4.2, 0],
              "rewardDelay": 2, "scaleCoefficientAfterPressing": 1.25,
              "leftRotationZ": 16, "rightRotationZ": -16, "hintColor": "#FFD54A"}
    fields.update(part_fields)
    graphic = {"name": "Graphic", "transform": {"position": [0, 0, 0], "scale": [0.8, 0.8, 1]},
               "components": [sprite_component("tools/tweezers_closed", "Tools", 5)],
               "children": [
                   # Held, the tip is under the finger.
                   {"name": "PickUpAnchor", "transform": {"position": [0, 2.05, 0]}},
                   # A spike hangs one tip unit above the tip: the scale puts it between the jaws.
                   # The tip is not the graphic's last child, so released tweezers that hold a
                   # spike go straight home (the way through withTrashPos looks at that child).
                   {"name": "Tip", "transform": {"position": [0, 2.05, 0], "scale": [0.25, 0.25, 1]}}]}
    return {"name": KIND, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": [1.6, 3.6], "offset": [0, 0.7]}},
                           {"type": KIND, "fields": fields}],
            "children": [parts[0], graphic] + parts[1:]}


def extra_templates(mouth):
    """The spike group, made under the mouth when the tweezers set up (positions in mouth space)."""
    spikes = []
    for name, art, position, rotation in SPIKES:
        spikes.append({
            "name": name, "transform": {"position": position + [0], "rotation": [0, 0, rotation]},
            "components": [
                sprite_component(art, mouth.LAYER, mouth.ORDER["spot"],
                                 material={"shader": "Sprites/Outline", "floats": {"_OutlineWidth": 6}}),
                {"type": "BoxCollider2D", "fields": {"size": [1.6, 0.5]}},
                {"type": "TwezzerTarget", "fields": dict(SHINE, playOnAwake=True, outlineMaterial={
                    "shader": "Sprites/Outline", "floats": {"_OutlineWidth": 6}},
                    defaultSpiteMaterial={"shader": "Sprites/Default"})}]})
    return {SPIKES_TEMPLATE: lambda ids: {"name": "Spikes", "children": spikes}}


def mouth_targets(mouth):
    """The tray, parked off the screen at the mouth's left until the tweezers slide it in; the
    spikes dropped on it lie in its slots."""
    tray = {"name": "Tray", "transform": {"position": [TRAY_HIDDEN_X, TRAY_Y, 0]},
            "components": [sprite_component("treatment/tray", "Tools", 10),
                           {"type": "Tray", "fields": {"availablePosOnTray": [{"pos": s + [0]} for s in SLOTS]}},
                           {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.08}}],
            "children": [{"name": "Container", "transform": {"position": [0, 0, 0]}}]}
    return {"name": TRAY_GROUP, "children": [tray],
            "transform": {"position": TRAY_GROUP_AT + [0], "scale": [TRAY_GROUP_SCALE, TRAY_GROUP_SCALE, 1]}}


def instance(office):
    """The tweezers on the tray of tools, with the spike tray of the mouth; their end moves the
    level on."""
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#" + KIND: {
                "tray": office.mouth_ref(TRAY, "Tray"),
                "completeMovementObjectTransform": office.mouth_ref(TRAY + "/Container"),
                "trayMigateAnimation": office.mouth_ref(TRAY, "MigateAnimation"),
                "onEndMechanic": [office.driver_call("OnCompleteMechanic")]}}}
