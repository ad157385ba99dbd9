"""Whitening: the mouth guard is carried into the mouth; it settles over the teeth, glows three
times, and the teeth come out white."""
from office.common import sprite_component
from office.tool import on_tray, tool_template

KIND = "WhitenerMechanic"
TEMPLATE = "Operations/Whitener"
GROUP = "WhitenerGuard"
PLACE = GROUP + "/Place"
GUARD_SCALE = [1.8, 1.3, 1]
GUARD_BODY = 0.98  # the guard's body centre above its carry tab, in its own units
TAB = 1.18         # the carry tab below the picture's pivot (the guard's middle), in its own units
SCALE = 0.8


def template(ids):
    """The guard with its carry tab, resting with the tab on the tool's origin; the graphic's own
    position is the guard's middle, which the finger holds and which must reach the place."""
    return tool_template(ids, KIND, KIND, "tools/whitener", "tools/icon_whitener", (0, 0), {
        "deviations": [1.0, 0.8]}, "audio/sfx/whitener", collider=((3.4, 2.4), (0, 0.8)),
        graphic_scale=SCALE, graphic_position=(0, round(TAB * SCALE, 3)))


def mouth_targets(mouth):
    """The guard's place between the rows, with the guard as it sits over the teeth (shown when it
    snaps in) and its glow."""
    body = [0, round((TAB - GUARD_BODY) * GUARD_SCALE[1], 3), 0]
    return {"name": GROUP, "transform": {"position": [0, 0, 0]}, "children": [
        {"name": "Place", "transform": {"position": [0, 0, 0]},
         "components": [{"type": "WhitenerMechanicTarget", "fields": {
             "currentObjectTransform": mouth.ids.ref(PLACE),
             "effectSpriteRenderer": mouth.ids.ref(PLACE + "/Glow", "SpriteRenderer")}}],
         "children": [
             {"name": "Guard", "active": False, "transform": {"position": body, "scale": GUARD_SCALE},
              "components": [sprite_component("tools/whitener", mouth.LAYER, mouth.ORDER["hint"])]},
             {"name": "Glow", "transform": {"position": body, "scale": GUARD_SCALE},
              "components": [sprite_component("tools/whitener_glow", mouth.LAYER, mouth.ORDER["outline"],
                                              color=[1, 1, 1, 0])]}]}]}


def instance(office):
    """The guard on the tray; when it snaps in, the tool's own picture gives way to the guard in the
    mouth, which goes when the operation ends and the level moves on."""
    guard = office.mouth_ref(PLACE + "/Guard")
    return on_tray(office, {"#" + KIND: {
            "_whitenerMechanicTarget": office.mouth_ref(PLACE, "WhitenerMechanicTarget"),
            "onMoveToEndPos": [office.set_active(guard, True),
                               office.set_active(office.operation_ref(KIND, "Graphic"), False)],
            "onEndMechanic": [office.set_active(guard, False), office.driver_call("OnCompleteMechanic")]}})
