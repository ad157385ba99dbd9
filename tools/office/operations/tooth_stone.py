"""Tooth stone: the scaler scrapes the tartar spots off four teeth, one after the other."""
from office.common import sprite, sprite_component

KIND = "ToothStoneMechanic"
VALUE = 0
TEMPLATE = "Operations/ToothStone"

# Tartar spots: (row, tooth index), in the order the scaler meets them.
TARTAR_TEETH = [("upper", 2), ("upper", 5), ("lower", 6), ("lower", 1)]
TARTAR_FROM_PIVOT = 0.62  # the spot's distance from the tooth's gum-end pivot, towards the crown
GROUP = "ToothStoneSpots"


def template(ids):
    """The scaler: a tool with its graphic, pick-up anchor and working point, the particles at the
    tip, the hand hint, the blinking glow, the icon and the progress ring. The office scene sets
    the targets (tartar spots in the mouth) and wires the end of the operation to the level driver."""
    ref = ids.ref
    return {
        "name": KIND, "tag": "Tool",
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2.0, 3.8], "offset": [0, 0.8]}},
            {"type": "ToothStoneMechanic", "fields": {
                "graphicObject": ref("Graphic"), "afterPressedInstrumentPosAndRotation": ref("Graphic/PickUpAnchor"),
                "toolWorkAreaObject": ref("Graphic/WorkingPoint"), "hintObject": ref("HandHint"),
                "indicatorSpriteRenderer": ref("Indicator", "SpriteRenderer"), "iconObject": ref("ProgressRing/Icon"),
                "toolProgressBar": ref("ProgressRing/Fill", "SpriteRadialFillProgressBar"),
                "migateAnimation": ref("Indicator", "MigateAnimation"), "toolAudioClip": "audio/sfx/scraper",
                "toolParticle": ref("Graphic/WorkingPoint/Particles", "ParticleSystem"),
                "deviations": [0.45, 0.35], "scaleCoefficientAfterPressing": 1.25,
                "leftRotationZ": 18, "rightRotationZ": -18, "hintColor": "#FFD54A", "targets": []}}],
        "children": [
            {"name": "Indicator", "transform": {"position": [0, 0.9, 0], "scale": [1.1, 1.1, 1]},
             "components": [sprite_component("tools/tool_glow", "Tools", 0),
                            {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.12}}]},
            {"name": "Graphic", "transform": {"position": [0, 0, 0], "scale": [0.8, 0.8, 1]},
             "components": [sprite_component("tools/scraper", "Tools", 5)],
             "children": [
                 {"name": "PickUpAnchor", "transform": {"position": [0, 0.2, 0]}},
                 {"name": "WorkingPoint", "transform": {"position": [-0.3, 2.69, 0]},
                  "children": [
                      {"name": "Particles", "components": [{"type": "ParticleSystem", "fields": {
                          "sprite": "ui/sparkle", "playOnAwake": False, "looping": True, "startLifetime": 0.6,
                          "startSpeed": 1.4, "startSize": 0.28, "rateOverTime": 24, "direction": 90,
                          "spreadAngle": 160, "gravity": [0, -2.0], "startColor": "#FFFFFF",
                          "endColor": "#D9C77A00", "endSizeMultiplier": 0.4, "shapeRadius": 0.12,
                          "startRotationSpeed": 180, "maxParticles": 60, "sortingLayerName": "Effects",
                          "seed": 11}}]}]}]},
            {"name": "HandHint", "active": False, "transform": {"position": [0.2, 0.6, 0]},
             "components": [sprite_component("ui/hand_hint", "Effects", 20)]},
            {"name": "ProgressRing", "transform": {"position": [0, 3.4, 0]},
             "children": [
                 {"name": "Back", "components": [sprite_component("ui/ring_back", "Tools", 1)]},
                 {"name": "Fill", "components": [
                     {"type": "SpriteRenderer", "fields": sprite("ui/ring", "Tools", 2, material={
                         "shader": "Sprites/RadialArc", "floats": {"_Arc2": 360}})},
                     {"type": "SpriteRadialFillProgressBar",
                      "fields": {"radialFillMaterial": ref("ProgressRing/Fill", "SpriteRenderer")}}]},
                 {"name": "Icon", "transform": {"scale": [0.7, 0.7, 1]},
                  "components": [sprite_component("tools/icon_scraper", "Tools", 3)]}]}]}


def spot_name(row, index):
    return "Tartar_%s_%d" % (row, index)


def mouth_targets(mouth):
    """The tartar spots near the crowns of their teeth, in a group hidden until the scaler shows it."""
    spots = []
    for row, index in TARTAR_TEETH:
        path = GROUP + "/" + spot_name(row, index)
        spots.append({
            "name": spot_name(row, index),
            "transform": {"position": mouth.toward_crown(row, index, TARTAR_FROM_PIVOT) + [0],
                          "rotation": [0, 0, mouth.slot(row, index)["rotationZ"]]},
            "components": [sprite_component("treatment/tartar_spot", mouth.LAYER, mouth.ORDER["spot"]),
                           {"type": "ToothStoneTarget", "fields": {
                               "relatedTooth": mouth.tooth(row, index),
                               "currentObjectTransform": mouth.ids.ref(path),
                               "targetSpriteRenderer": mouth.ids.ref(path, "SpriteRenderer")}}]})
    return {"name": GROUP, "active": False, "transform": {"position": [0, 0, 0]}, "children": spots}


def instance(office):
    """The scaler on the tray, aimed at the tartar spots; its end moves the level on."""
    return {"transform": {"position": office.TOOL_REST},
            "overrides": {"#ToothStoneMechanic": {
                "targets": [office.mouth_ref(GROUP + "/" + spot_name(row, index), "ToothStoneTarget")
                            for row, index in TARTAR_TEETH],
                "onEndMechanic": [office.driver_call("OnCompleteMechanic")]}}}
