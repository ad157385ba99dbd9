"""A whole tool template on the shared parts (operations/tool_parts.py): the collider, the blinking
glow that invites a pick-up, the graphic with its pick-up anchor and working point, the hand hint
and the progress ring with the icon; an operation module passes its component's type and fields,
its pictures and the children it adds. Also particle effects and groups of spots on the crowns."""
from .common import sprite_component
from .operations import tool_parts


def particles(picture, start_color, end_color, rate=24, lifetime=0.6, speed=1.4, size=0.28, direction=90,
              spread=160, gravity=(0, -2.0), radius=0.12, seed=11, **fields):
    """A looping particle effect that waits to be played."""
    f = {"sprite": picture, "playOnAwake": False, "looping": True, "startLifetime": lifetime, "startSpeed": speed,
         "startSize": size, "rateOverTime": rate, "direction": direction, "spreadAngle": spread,
         "gravity": list(gravity), "startColor": start_color, "endColor": end_color, "endSizeMultiplier": 0.4,
         "shapeRadius": radius, "startRotationSpeed": 180, "maxParticles": 60, "sortingLayerName": "Effects",
         "seed": seed}
    f.update(fields)
    return {"type": "ParticleSystem", "fields": f}


def tool_template(ids, kind, component, art, icon, tip, fields, sound, collider=((2.0, 3.8), (0, 0.8)),
                  tip_children=(), graphic_children=(), graphic_scale=0.8, graphic_position=(0, 0)):
    """The tool `kind` carrying the operation component `component` with the base fields and
    `fields`; `art` is the graphic (resting at `graphic_position` on the tool), `icon` the ring's
    badge, `tip` the working point in the graphic's space; the working point holds `tip_children`,
    the graphic `graphic_children`."""
    shared, base = tool_parts.parts(ids, icon)
    base.update(tool_parts.graphic_fields(ids))
    base.update({"toolAudioClip": sound, "scaleCoefficientAfterPressing": 1.25, "leftRotationZ": 18,
                 "rightRotationZ": -18, "hintColor": "#FFD54A"})
    base.update(fields)
    graphic = tool_parts.graphic(art, tip, scale=graphic_scale, position=graphic_position,
                                 extra_children=graphic_children)
    graphic["children"][1]["children"] = list(tip_children)
    size, offset = collider
    return {"name": kind, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": {"size": list(size), "offset": list(offset)}},
                           {"type": component, "fields": base}],
            "children": [shared[0], graphic] + shared[1:]}


def crown_spots(mouth, group, kind, teeth, picture, name, fields=lambda path, row, index: {}, children=None,
                at=None, active=False, color=None):
    """A group of spots of `kind`, one on the crown of each tooth in `teeth` ((row, index) pairs,
    in walking order), each turned with its tooth and drawn with `picture` (or `picture(row, index)`
    when it is a function; none: no picture); `fields(path, row,
    index)` adds the spot's own fields, `children(row, index)` its child objects, `at(row, index)`
    its place (the crown's centre by default)."""
    spots = []
    for row, index in teeth:
        spot = "%s_%s_%d" % (name, row, index)
        path = group + "/" + spot
        position = at(row, index) if at else mouth.crown_centre(row, index)
        target = {"currentObjectTransform": mouth.ids.ref(path)}
        components = []
        if picture:
            extra = {"color": color} if color else {}
            components.append(sprite_component(picture(row, index) if callable(picture) else picture,
                                               mouth.LAYER, mouth.ORDER["spot"], **extra))
            target["targetSpriteRenderer"] = mouth.ids.ref(path, "SpriteRenderer")
        target.update(fields(path, row, index))
        entry = {"name": spot,
                 "transform": {"position": position + [0], "rotation": [0, 0, mouth.slot(row, index)["rotationZ"]]},
                 "components": components + [{"type": kind, "fields": target}]}
        if children:
            entry["children"] = children(row, index)
        spots.append(entry)
    return {"name": group, "active": active, "transform": {"position": [0, 0, 0]}, "children": spots}


def spot_paths(group, name, teeth):
    return [group + "/%s_%s_%d" % (name, row, index) for row, index in teeth]


def show_in_mouth(office, group, active):
    """A scene-wired listener that shows or hides a group of the mouth interior."""
    return office.set_active(office.mouth_ref(group), active)


def spots_instance(office, kind, target_type, paths, on_start=(), **fields):
    """The instance of a spot operation on the tray: its targets (the spots at `paths` in the mouth,
    of `target_type`), `on_start` listeners on its start, `fields`, and its end moving the level on.
    It starts inactive (see on_tray)."""
    overrides = {"targets": [office.mouth_ref(p, target_type) for p in paths]}
    if on_start:
        overrides["onStartMechanic"] = list(on_start)
    overrides.update(fields)
    overrides["onEndMechanic"] = [office.driver_call("OnCompleteMechanic")]
    return on_tray(office, {"#" + kind: overrides})


def on_tray(office, overrides):
    """An operation's instance on the tray with its overrides. It starts inactive, so that it is
    created (and sets up and shows its targets) only when the level driver first shows it: the
    operations of other levels never show theirs."""
    return {"active": False, "transform": {"position": office.TOOL_REST}, "overrides": overrides}
