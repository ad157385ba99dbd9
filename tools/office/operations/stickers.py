"""Stickers: a sheet of five designs and an eraser; each design dragged onto one of four upper teeth
decorates it (on a fanged patient the two fang teeth wear the design's fang picture), the eraser
takes a sticker off again."""
from . import tray_tool

KIND = "StickersMechanic"
TEMPLATE = "Operations/Stickers"
TARGETS_TEMPLATE = "Operations/StickersTargets"
# The sheet's pieces: (name, design, art), on the sheet's six circles.
PIECES = [("Color", "Color", "treatment/sticker_color"), ("Gem", "Gem", "treatment/sticker_gem"),
          ("Leopard", "Leopard", "treatment/sticker_leopard"), ("Tiger", "Tiger", "treatment/sticker_tiger"),
          ("Star", "Stickers", "treatment/sticker_star"), ("Eraser", "Empty", "treatment/sticker_eraser")]
CIRCLES = [[-1.2, 0.6], [0, 0.6], [1.2, 0.6], [-1.2, -0.6], [0, -0.6], [1.2, -0.6]]
# Every design's pictures: for an ordinary tooth and for a fang (field of StickersTarget, art).
DESIGNS = [("colorSticker", "treatment/sticker_color"), ("gemSticker", "treatment/sticker_gem"),
           ("leopardSticker", "treatment/sticker_leopard"), ("tigerSticker", "treatment/sticker_tiger"),
           ("stickerTypeSticker", "treatment/sticker_star")]
TEETH = [("upper", 1), ("upper", 3), ("upper", 4), ("upper", 6)]
FANG_TEETH = [("upper", 1), ("upper", 6)]
LAYER = "Teeth"
STICKER_ORDER = 3


def template(ids):
    """The sticker sheet with its six pieces (they travel with it), the glow, hand hint and progress
    ring of every tool. Its own collider is switched off by the operation: only the pieces move."""
    pieces = [tray_tool.piece(name, {"position": circle + [0], "scale": [0.85, 0.85, 1]}, art, [1.0, 1.0],
                              {"type": "Stickers", "fields": {"stickersType": design}})
              for (name, design, art), circle in zip(PIECES, CIRCLES)]
    fields = {"toolAudioClip": "audio/sfx/sticker", "stickersTargetsTemplate": TARGETS_TEMPLATE,
              "stickersRoot": ids.ref("Graphic/Slots"),
              "stickers": [ids.ref("Graphic/Slots/" + name, "Stickers") for name, _, _ in PIECES]}
    return tray_tool.template(ids, KIND, "tools/icon_stickers", 1.9, "tools/sticker_sheet", 0.8,
                              {"size": [4.2, 3.0]}, pieces, fields)


def target_name(row, index):
    return "Sticker_%s_%d" % (row, index)


def target_entry(mouth, row, index):
    fields = {"relatedToothIndex": mouth.tooth_index(row, index)}
    for field, art in DESIGNS:
        fields[field] = {"common": art, "fang": art + "_fang"}
    return {"name": target_name(row, index),
            "transform": tray_tool.on_crown(mouth, row, index),
            "components": [{"type": "StickersTarget", "fields": fields}],
            "children": [{"name": "Sticker", "transform": {"scale": [0.7, 0.7, 1]},
                          "components": [{"type": "SpriteRenderer", "fields": {
                              "color": [1, 1, 1, 0], "sortingLayerName": LAYER, "sortingOrder": STICKER_ORDER}}]}]}


def extra_templates(mouth):
    """The sticker targets, made under the mouth when the operation sets up (mouth space); the root
    names the ones on fangs."""
    return {TARGETS_TEMPLATE: lambda ids: {
        "name": "StickersTargets",
        "components": [{"type": "StickersRoot", "fields": {
            "fangs": [ids.ref(target_name(row, index), "StickersTarget") for row, index in FANG_TEETH]}}],
        "children": [target_entry(mouth, row, index) for row, index in TEETH]}}


def instance(office):
    """The sheet on the tray of tools; its end moves the level on."""
    return {"transform": {"position": [office.TOOL_REST[0] - 0.2, office.TOOL_REST[1] + 0.2, 0]},
            "overrides": {"#" + KIND: {"onEndMechanic": [office.driver_call("OnCompleteMechanic")]}}}
