"""Tooth stone: the scaler scrapes the tartar spots off four teeth, one after the other."""
from office.tool import crown_spots, particles, spot_paths, spots_instance, tool_template

KIND = "ToothStoneMechanic"
TEMPLATE = "Operations/ToothStone"

# Tartar spots: (row, tooth index), in the order the scaler meets them.
TARTAR_TEETH = [("upper", 2), ("upper", 5), ("lower", 6), ("lower", 1)]
TARTAR_FROM_PIVOT = 0.62  # the spot's distance from the tooth's gum-end pivot, towards the crown
GROUP = "ToothStoneSpots"
SPOT = "Tartar"


def template(ids):
    """The scaler: a tool with its graphic, pick-up anchor and working point, the particles at the
    tip, the hand hint, the blinking glow, the icon and the progress ring. The office scene sets
    the targets (tartar spots in the mouth) and wires the end of the operation to the level driver."""
    sparkles = {"name": "Particles", "components": [particles("ui/sparkle", "#FFFFFF", "#D9C77A00")]}
    return tool_template(ids, KIND, KIND, "tools/scraper", "tools/icon_scraper", (-0.3, 2.69), {
        "toolParticle": ids.ref("Graphic/WorkingPoint/Particles", "ParticleSystem"),
        "deviations": [0.45, 0.35], "targets": []}, "audio/sfx/scraper", tip_children=[sparkles])


def mouth_targets(mouth):
    """The tartar spots near the crowns of their teeth, in a group hidden until the scaler shows it."""
    return crown_spots(mouth, GROUP, "ToothStoneTarget", TARTAR_TEETH, "treatment/tartar_spot", SPOT,
                       fields=lambda path, row, index: {"relatedTooth": mouth.tooth(row, index)},
                       at=lambda row, index: mouth.toward_crown(row, index, TARTAR_FROM_PIVOT))


def instance(office):
    """The scaler on the tray, aimed at the tartar spots; its end moves the level on."""
    return spots_instance(office, KIND, "ToothStoneTarget", spot_paths(GROUP, SPOT, TARTAR_TEETH))
