"""Braces: braces of five colours wait in a box; each dragged onto an upper tooth is fitted there,
wires join fitted neighbours, and once all six teeth carry one the two end teeth get green ones."""
from office.common import sprite_component

from . import tray_tool

KIND = "SetBracesMechanic"
TEMPLATE = "Operations/Braces"
TARGETS_TEMPLATE = "Operations/BracesTargets"
COLOURS = ["Blue", "Green", "Red", "Violet", "Yellow"]
SLOT_X = [-1.28, -0.64, 0, 0.64, 1.28]  # the box's compartments, in the box's space
SLOT_Y = -0.06
TEETH = [("upper", i) for i in range(1, 7)]          # the teeth to fit, left to right
ENDS = [("LeftEnd", ("upper", 0)), ("RightEnd", ("upper", 7))]  # the end teeth, fitted at the end
LAYER = "Teeth"
ORDER = {"metal": 0, "wire": 1, "brace": 2}
WIRE = {"startWidth": 0.12, "endWidth": 0.12, "startColor": "#A9B2C3", "endColor": "#A9B2C3", "capVertices": 4}


def template(ids):
    """The braces box: five draggable braces in its compartments (they travel with the box), the
    glow, hand hint and progress ring of every tool. The scene wires its end to the level driver."""
    pieces = [tray_tool.piece(colour, {"position": [x, SLOT_Y, 0]}, "treatment/brace_" + colour.lower(), [0.6, 0.7],
                              {"type": "Braces", "fields": {"braceType": colour}})
              for colour, x in zip(COLOURS, SLOT_X)]
    fields = {"toolAudioClip": "audio/sfx/braces", "bracesTargetsTemplate": TARGETS_TEMPLATE,
              "bracesRoot": ids.ref("Graphic/Slots"),
              "braces": [ids.ref("Graphic/Slots/" + colour, "Braces") for colour in COLOURS]}
    return tray_tool.template(ids, KIND, "tools/icon_braces", 1.6, "tools/braces_box", 1,
                              {"size": [3.6, 1.4], "offset": [0, -0.05]}, pieces, fields)


def target_name(row, index):
    return "Brace_%s_%d" % (row, index)


def targets(mouth):
    """The targets in walking order, the end targets last: (name, tooth, scale, left, right)."""
    names = [target_name(row, index) for row, index in TEETH]
    main = [(name, tooth, 1.0, ([ENDS[0][0]] + names)[i], (names + [ENDS[1][0]])[i + 1])
            for i, (name, tooth) in enumerate(zip(names, TEETH))]
    return main + [(ENDS[0][0], ENDS[0][1], 0.8, None, names[0]), (ENDS[1][0], ENDS[1][1], 0.8, names[-1], None)]


def target_entry(ids, mouth, name, tooth, scale, left, right):
    row, index = tooth
    fields = {"relatedToothIndex": mouth.tooth_index(row, index),
              "braceObject": ids.ref(name + "/Body", "SpriteRenderer"),
              "braceMetalInstall": ids.ref(name + "/Metal", "SpriteRenderer"),
              "lineRenderer": ids.ref(name, "LineRenderer")}
    for colour in COLOURS:
        fields[colour.lower() + "Brace"] = "treatment/brace_" + colour.lower()
        fields[colour.lower() + "MetalInstall"] = "treatment/brace_metal"
    if left:
        fields["leftNeighbor"] = ids.ref(left, "BracesTarget")
    if right:
        fields["rightNeighbor"] = ids.ref(right, "BracesTarget")
    wire = dict(WIRE, sortingLayerName=LAYER, sortingOrder=ORDER["wire"])
    return {"name": name, "transform": tray_tool.on_crown(mouth, row, index),
            "components": [{"type": "BracesTarget", "fields": fields},
                           {"type": "LineRenderer", "enabled": False, "fields": wire}],
            "children": [
                {"name": "Metal", "active": False, "transform": {"scale": [scale, scale, 1]},
                 "components": [sprite_component("treatment/brace_metal", LAYER, ORDER["metal"])]},
                {"name": "Body", "active": False, "transform": {"scale": [scale, scale, 1]},
                 "components": [sprite_component("treatment/brace_blue", LAYER, ORDER["brace"])]}]}


def extra_templates(mouth):
    """The brace targets, made under the mouth when the operation sets up (mouth space)."""
    return {TARGETS_TEMPLATE: lambda ids: {
        "name": "BracesTargets", "children": [target_entry(ids, mouth, *t) for t in targets(mouth)]}}


def instance(office):
    """The box on the tray of tools; its end moves the level on."""
    return {"transform": {"position": [office.TOOL_REST[0] - 0.3, office.TOOL_REST[1] - 0.6, 0]},
            "overrides": {"#" + KIND: {"onEndMechanic": [office.driver_call("OnCompleteMechanic")]}}}
