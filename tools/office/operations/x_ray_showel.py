"""X-ray shovel: the root-channel file is held on the top of a tooth's channel in the X-ray view
until the channel has filled from its root up."""
from office.common import sprite_component
from office.scene import MOUTH_SCALE

from . import tool_parts, x_ray

KIND = "XrayShowelMechanic"
TEMPLATE = "Operations/XRayShowel"
CHANNEL = "XRayChannel"
TOOTH = ("upper", 2)      # the tooth whose channel is filled: an upper one, so that the file held
                          # from below leaves the channel in sight
CHANNEL_HEIGHT = 2.22     # office/xray_channel, in units
FILL = 9.0                # XRayShowelTarget scales its fill to (10, 9 p, 1)
# The file works anywhere on the channel: its target area is the channel's middle, and the
# tolerance reaches both ends (world units; the channel stands nearly upright).
DEVIATIONS = [0.35, round(CHANNEL_HEIGHT / 2 * MOUTH_SCALE, 2)]


def template(ids):
    parts, fields = tool_parts.parts(ids, "tools/icon_xray_shovel")
    fields.update(tool_parts.graphic_fields(ids))
    fields.update({"toolAudioClip": "audio/sfx/shovel", "deviations": DEVIATIONS,
                   "scaleCoefficientAfterPressing": 1.2, "leftRotationZ": 15, "rightRotationZ": -15,
                   "hintColor": "#7FD6F2", "hintNotFilledChannelColor": "#FFD23F"})
    return {"name": KIND, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": [2.0, 3.8], "offset": [0, 0.8]}},
                           {"type": KIND, "fields": fields}],
            "children": [parts[0], tool_parts.graphic("tools/xray_shovel", (0, 2.62))] + parts[1:]}


def mouth_targets(mouth):
    """The X-ray view's frame and the channel on its tooth: the unfilled channel, the fill growing
    from the crown up into the root (a parent scales the fill's 10 x 9 back to the channel's size;
    the fill picture's pivot is its bottom) and the outline that blinks; the file's tip goes
    anywhere on the channel."""
    row, index = TOOTH
    slot = mouth.slot(row, index)
    centre = mouth.toward_crown(row, index, 0.45)  # the middle of the tooth in the X-ray picture
    order = mouth.ORDER["xray_spot"]
    half = CHANNEL_HEIGHT / 2
    path = CHANNEL + "/Channel/"
    channel = {"name": "Channel", "transform": {"position": centre + [0], "rotation": [0, 0, slot["rotationZ"]]},
               "children": [
                   {"name": "Unfilled", "transform": {"position": [0, -half, 0]},
                    "components": [sprite_component("office/xray_channel_fill", mouth.LAYER, order + 1, color="#142B52")]},
                   {"name": "FillRoot", "transform": {"position": [0, -half, 0], "scale": [0.1, round(1 / FILL, 5), 1]},
                    "children": [{"name": "Fill", "components": [
                        sprite_component("office/xray_channel_fill", mouth.LAYER, order + 2, color="#8EE07A"),
                        {"type": "XRayShowelTarget", "fields": {
                            "targetArea": mouth.ids.ref(path + "TargetArea"),
                            "toothChannel": mouth.ids.ref(path + "Outline", "SpriteRenderer"),
                            "targetColor": "#FFD23F", "speed": 0.3}}]}]},
                   {"name": "Outline", "components": [sprite_component("office/xray_channel", mouth.LAYER, order + 3)]},
                   {"name": "TargetArea", "transform": {"position": [0, 0, 0]}}]}
    return {"name": CHANNEL, "active": False, "transform": {"position": [0, 0, 0]},
            "children": [x_ray.frame(mouth), channel]}


def instance(office):
    """On the tray; its start shows the X-ray view with the channel and slides the file in, its
    end hides them and moves the level on."""
    view = [office.mouth_ref("XRayBackground"), office.mouth_ref(CHANNEL)]
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#" + KIND: {
                "target": office.mouth_ref(CHANNEL + "/Channel/FillRoot/Fill", "XRayShowelTarget"),
                "notFilledChannel": office.mouth_ref(CHANNEL + "/Channel/Unfilled", "SpriteRenderer"),
                "onStartMechanic": [office.set_active(v, True) for v in view] + [
                    {"target": office.operation_ref(KIND, "", KIND), "type": KIND, "method": "PlayAppearAnimation"}],
                "onEndMechanic": [office.set_active(v, False) for v in view] + [
                    office.driver_call("OnCompleteMechanic")]}}}
