"""The tools played with pieces from a tray (braces, stickers): the tray with its pieces under
"Graphic/Slots", and the place of a piece's target on a tooth's crown."""
from office.common import sprite_component

from . import tool_parts


def piece(name, transform, art, size, component):
    """A draggable piece of the tray: its picture, its box and its component."""
    return {"name": name, "transform": transform,
            "components": [sprite_component(art, "Tools", 8),
                           {"type": "BoxCollider2D", "fields": {"size": size}}, component]}


def template(ids, kind, icon, ring_y, art, scale, collider, pieces, fields):
    """The tray tool `kind`: `pieces` travel with its graphic `art`; `fields` are the operation's own
    (before the shared ones); `collider` is its BoxCollider2D's fields."""
    parts, part_fields = tool_parts.parts(ids, icon, ring_y=ring_y, glow_y=0, ring_on=None)
    fields = dict(fields, deviations=[0.4, 0.5], scaleCoefficientAfterPressing=1.0, hintColor="#FFD54A")
    fields.update(tool_parts.graphic_fields(ids))
    fields.update(part_fields)
    slots = {"name": "Slots", "transform": {"position": [0, 0, 0]}, "children": pieces}
    return {"name": kind, "tag": "Tool",
            "components": [{"type": "BoxCollider2D", "fields": collider}, {"type": kind, "fields": fields}],
            "children": [parts[0], tool_parts.graphic(art, (0, 0), scale=scale, order=6,
                                                      extra_children=[slots])] + parts[1:]}


def on_crown(mouth, row, index):
    """A target's transform on the crown of tooth (row, index), turned with the tooth."""
    return {"position": mouth.crown_centre(row, index) + [0], "rotation": [0, 0, mouth.slot(row, index)["rotationZ"]]}
