"""Caries: the drill works the caries spots out of three teeth; each tooth shows its outline and the
arc fills as its spot darkens."""
from office.tool import crown_spots, particles, show_in_mouth, spot_paths, spots_instance, tool_template

KIND = "RemoveCariesMechanic"
TEMPLATE = "Operations/RemoveCaries"

# Caries spots: (row, tooth index), in the order the drill meets them.
CARIES_TEETH = [("upper", 3), ("lower", 5), ("lower", 2)]
GROUP = "CariesSpots"
SPOT = "Caries"


def template(ids):
    """The drill, with chips flying from its tip while it works."""
    chips = {"name": "Particles", "active": False, "components": [particles(
        "ui/dot", "#6B4A2E", "#D9C77A00", rate=30, speed=1.8, size=0.16, gravity=(0, -3.0), seed=17)]}
    return tool_template(ids, KIND, KIND, "tools/drill", "tools/icon_drill", (0, 2.88), {
        "toolParticle": ids.ref("Graphic/WorkingPoint/Particles", "ParticleSystem"),
        "deviations": [0.45, 0.4], "targets": []}, "audio/sfx/drill", tip_children=[chips])


def mouth_targets(mouth):
    """The caries spots on their teeth's crowns, hidden until the drill's turn comes."""
    return crown_spots(mouth, GROUP, "CariesTarget", CARIES_TEETH, "treatment/caries_spot", SPOT,
                       fields=lambda path, row, index: {"relatedTooth": mouth.tooth(row, index)})


def instance(office):
    """The drill on the tray, aimed at the caries spots, which its start shows; its end moves the
    level on."""
    return spots_instance(office, KIND, "CariesTarget", spot_paths(GROUP, SPOT, CARIES_TEETH),
                          on_start=[show_in_mouth(office, GROUP, True)])
