"""UV lamp: the lamp cures the glowing spots on three teeth (where caries were drilled and filled),
locking onto one spot at a time; the glow fades as it cures."""
from office.common import sprite_component
from office.tool import crown_spots, show_in_mouth, spot_paths, spots_instance, tool_template

from . import remove_caries

KIND = "UVLampMechanic"
TEMPLATE = "Operations/UVLamp"

UV_TEETH = remove_caries.CARIES_TEETH
GROUP = "UVSpots"
SPOT = "Glow"


def template(ids):
    """The lamp, whose beam shines from its tip while it is held."""
    beam = {"name": "Beam", "active": False, "components": [sprite_component("tools/uv_beam", "Effects", 4)]}
    return tool_template(ids, KIND, KIND, "tools/uv_lamp", "tools/icon_uv_lamp", (-0.29, 2.78), {
        "uvLampRadiation": ids.ref("Graphic/WorkingPoint/Beam"), "deviations": [0.45, 0.4], "targets": []},
        "audio/sfx/uv_lamp", tip_children=[beam])


def mouth_targets(mouth):
    """The glowing spots, hidden until the lamp's turn comes."""
    return crown_spots(mouth, GROUP, "ToothSpotTarget", UV_TEETH, "treatment/uv_spot", SPOT, color=[1, 1, 1, 0.5],
                       fields=lambda path, row, index: {"relatedTooth": mouth.tooth(row, index)})


def instance(office):
    """The lamp on the tray, aimed at the spots, which its start shows; its end moves the level on."""
    return spots_instance(office, KIND, "ToothSpotTarget", spot_paths(GROUP, SPOT, UV_TEETH),
                          on_start=[show_in_mouth(office, GROUP, True)])
