"""X-ray: the scanner is moved over the mouth's X-ray view until it is over the patient's X-ray
tooth; it locks on, grows and the tooth blinks red. The X-ray view (the patient's X-ray picture
over the whole mouth, with its frame) shows while the operation runs."""
from office.common import sprite_component

from . import tool_parts

KIND = "XRayMechanic"
TEMPLATE = "Operations/XRay"
VIEW = "XRayView"
LENS = (0, 1.66)      # the lens from the scanner's grip (art units)
SCALE = 0.8
HELD = 1.2            # scaleCoefficientAfterPressing
REST_Y = 0.55         # the lens at rest, above the tool's origin, which is in the scanner's middle


def template(ids):
    """The scanner. Held, its lens (the working point) is put under the finger and is what finds
    the tooth; found, the lens sits on the tooth."""
    parts, fields = tool_parts.parts(ids, "tools/icon_xray_camera")
    fields.update(tool_parts.graphic_fields(ids))
    fields.update({"moveAudioClip": "audio/sfx/xray_scan", "toolAudioClip": "audio/sfx/xray_found",
                   "redPointPulsatingCount": 2, "redPointPulsatingScaleOffset": 0.15,
                   "deviations": [0.45, 0.45], "scaleCoefficientAfterPressing": HELD,
                   "leftRotationZ": 0, "rightRotationZ": 0, "hintColor": "#7FD6F2"})
    return {"name": KIND, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": [2.2, 3.0], "offset": [0, 0]}},
                           {"type": KIND, "fields": fields}],
            "children": [parts[0], tool_parts.lens_graphic("tools/xray_camera", LENS, SCALE, position=(0, REST_Y))]
                        + parts[1:]}


def frame(mouth):
    """The frame around the X-ray view."""
    return {"name": "Frame", "components": [sprite_component("office/xray_view", mouth.LAYER, mouth.ORDER["xray_spot"])]}


def mouth_targets(mouth):
    """The frame around the X-ray view and the red spot, which the scanner puts on the patient's
    X-ray tooth; hidden until the operation shows them."""
    return {"name": VIEW, "active": False, "transform": {"position": [0, 0, 0]},
            "children": [
                frame(mouth),
                {"name": "Spot", "active": False,
                 "components": [sprite_component("office/xray_tooth", mouth.LAYER, mouth.ORDER["xray_spot"] + 1)]}]}


def instance(office):
    """On the tray; its start shows the X-ray view, its end hides it and moves the level on."""
    view = [office.mouth_ref("XRayBackground"), office.mouth_ref(VIEW)]
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#" + KIND: {
                "redPoint": office.mouth_ref(VIEW + "/Spot", "SpriteRenderer"),
                "onStartMechanic": [office.set_active(v, True) for v in view],
                "onEndMechanic": [office.set_active(v, False) for v in view] + [
                    office.driver_call("OnCompleteMechanic")]}}}
