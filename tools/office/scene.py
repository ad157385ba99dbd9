"""The office scene (scenes/Scene_DoctorOffice_01_S.json) and the reward effect template.

The scene is laid out for the 1920 x 1080 reference screen seen by an orthographic camera of size
5.4 (100 pixels a unit). The patient is scaled so that its mouth interior shows at the art's own
size scaled by MOUTH_SCALE. Each operation module of the table adds one instance; the level
driver's operation list holds them in table order."""
from . import common
from .common import STRETCH, rect, sprite
from .ids import Scope

FILE = "scenes/Scene_DoctorOffice_01_S.json"
MOUTH_BONE_SCALE = 0.6222   # the mouth bone's scale inside every patient template
MOUTH_SCALE = 0.78          # the mouth interior's size on screen, relative to its art
PATIENT_SCALE = round(MOUTH_SCALE / MOUTH_BONE_SCALE, 4)
PATIENT_POSITION = [0, -6.1, 0]  # the patient's root; its mouth lands near the screen's centre
MOUTH = "CharacterMouth"         # the mouth interior's instance in the scene
DRIVER = "DentistGameManager"


class Office:
    """What an operation module's instance() may use: the scene's ids and a few shared places."""
    TOOL_REST = [7.6, -3.3, 0]  # where a tool lies on the tray
    TRAY = [TOOL_REST[0], TOOL_REST[1] - 1.2, 0]

    def __init__(self, mouth):
        self.mouth = mouth
        self.ids = Scope(FILE, is_template=False)
        self.templates = {}  # operation kind -> ids of its template

    def operation_ref(self, kind, path, component=None):
        """Reference from the scene into the instance of an operation of the table (by kind)."""
        return [self.ids.ref(kind), self.templates[kind].ref(path, component)]

    @staticmethod
    def set_active(target, active):
        """A scene-wired listener switching the object `target` (a reference) on or off."""
        return {"target": target, "method": "SetActive", "argument": active}

    def mouth_ref(self, path, component=None):
        """Reference from the scene into the mouth interior's instance."""
        return [self.ids.ref(MOUTH), self.mouth.ids.ref(path, component)]

    def driver_call(self, method, argument=None):
        """A scene-wired listener calling the level driver."""
        listener = {"target": self.ids.ref(DRIVER, "DentistGameManager"), "type": "DentistGameManager",
                    "method": method}
        if argument is not None:
            listener["argument"] = argument
        return listener


def reward_effect_template(generator):
    effect = {"name": "RewardEffect", "components": [{"type": "ParticleSystem", "fields": {
        "sprite": "ui/sparkle", "playOnAwake": True, "looping": False, "duration": 0.2, "burstCount": 24,
        "rateOverTime": 0, "startLifetime": 1.2, "startSpeed": 4.0, "startSize": 0.5, "direction": 90,
        "spreadAngle": 360, "gravity": [0, -3.0], "startColor": "#FFE36E", "endColor": "#FFFFFF00",
        "endSizeMultiplier": 0.3, "startRotationSpeed": 240, "shapeRadius": 0.2, "maxParticles": 40,
        "sortingLayerName": "Effects", "seed": 5}}]}
    Scope("templates/Office/RewardEffect.json", is_template=True).assign([effect])
    common.write("templates/Office/RewardEffect.json", {"object": effect}, generator)


# The level bar stands upright at the left, under the home button: the patients' heads (the
# elephant's ears reach 285 px from each side) fill the top of the screen, so a bar across the top
# would cover a face. The level canvas matches the screen's height like the camera, so the bar keeps
# its place beside the patient on every screen shape; it hangs from the safe area's top, its star
# 30 px under the home button.
LEVEL_BAR = {"x": 110, "y": -565, "size": [80, 560]}


def level_bar():
    return {"name": "ProgressBar", "transform": rect([0, 1], [LEVEL_BAR["x"], LEVEL_BAR["y"]], LEVEL_BAR["size"]),
            "components": [{"type": "Image", "fields": {"sprite": "office/level_bar_back", "raycastTarget": False}}],
            "children": [
                {"name": "Fill", "transform": dict(STRETCH), "components": [{"type": "Image", "fields": {
                    "sprite": "office/level_bar_fill", "type": 1, "fillMethod": "Vertical", "fillOrigin": 0,
                    "fillAmount": 0, "raycastTarget": False}}]},
                {"name": "Start", "transform": rect([0.5, 0], [0, 30], [10, 10])},
                {"name": "End", "transform": rect([0.5, 1], [0, -30], [10, 10])},
                {"name": "Particles", "transform": rect([0.5, 0], [0, 30], [90, 90]),
                 "components": [{"type": "Image", "fields": {"sprite": "ui/sparkle", "raycastTarget": False}},
                                {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.3,
                                                                       "startOnActivate": True}}]},
                {"name": "Star", "transform": rect([0.5, 1], [0, 10], [120, 120]),
                 "components": [{"type": "Image", "fields": {"sprite": "office/level_bar_star",
                                                              "raycastTarget": False}}]}]}


# The home background's anchored y (from the safe area's top) at rest, out of sight above, and
# slid out, below the home button (centre -120, 170 high).
HOME_REST_Y = 330
HOME_OUT_Y = -430


def level_canvas(ref, driver_call):
    bar = level_bar()
    # Two steps home, so that a stray tap does not end the level: the home button slides out, from
    # above the screen to below itself, a background asking whether to leave. Staying is the big
    # green "play on" sign, which takes the background back (as it goes back by itself); leaving is
    # the small door of the waiting room under it.
    back = "LevelCanvas/SafeArea/HomeBackground"
    home_back = {"name": "HomeBackground", "transform": rect([0, 1], [120, HOME_REST_Y], [210, 400]),
                 "components": [{"type": "Image", "fields": {"sprite": "ui/panel_small", "raycastTarget": False}}],
                 "children": [{"name": "StayButton", "transform": rect([0.5, 0.5], [0, 85], [180, 180]),
                               "components": [
                                   {"type": "Image", "fields": {"sprite": "ui/btn_play"}},
                                   {"type": "Button", "fields": {
                                       "targetGraphic": ref(back + "/StayButton", "Image"),
                                       "onClick": [{"target": ref("LevelCanvas/SafeArea/HomeButton",
                                                                  "ButtonBackgroundAnimation"),
                                                    "type": "ButtonBackgroundAnimation",
                                                    "method": "ChangeButtonBackgroundView", "argument": True}]}}]},
                              {"name": "LeaveButton", "transform": rect([0.5, 0.5], [0, -115], [120, 120]),
                               "components": [
                                   {"type": "Image", "fields": {"sprite": "ui/icon_reception"}},
                                   {"type": "Button", "fields": {
                                       "targetGraphic": ref(back + "/LeaveButton", "Image"),
                                       "onClick": [driver_call("GoBackToReception")]}}]}]}
    home = {"name": "HomeButton", "transform": rect([0, 1], [120, -120], [170, 170]),
            "components": [{"type": "Image", "fields": {"sprite": "ui/btn_home"}},
                           {"type": "Button", "fields": {
                               "targetGraphic": ref("LevelCanvas/SafeArea/HomeButton", "Image"), "onClick": [
                                   {"target": ref("LevelCanvas/SafeArea/HomeButton", "ButtonBackgroundAnimation"),
                                    "type": "ButtonBackgroundAnimation",
                                    "method": "ChangeButtonBackgroundView", "argument": False}]}},
                           {"type": "ButtonBackgroundAnimation", "fields": {
                               "buttonBackground": ref(back), "targetYPosOffset": HOME_REST_Y - HOME_OUT_Y}}]}
    return {"name": "LevelCanvas", "transform": dict(STRETCH),
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 10, "matchWidthOrHeight": 1}},
                           {"type": "UIProgressBarParticle", "fields": {
                               "particlesRect": ref("LevelCanvas/SafeArea/ProgressBar/Particles"),
                               "startPoint": ref("LevelCanvas/SafeArea/ProgressBar/Start"),
                               "endPoint": ref("LevelCanvas/SafeArea/ProgressBar/End")}}],
            # The bar and the home button stay inside the screen's safe area.
            "children": [{"name": "SafeArea", "transform": dict(STRETCH), "components": [{"type": "SafeZone"}],
                          "children": [bar, home_back, home]}]}


def operation_instance(office, module, template_ids):
    """The module's instance entry, its override keys (paths in its template) turned into ids."""
    entry = {"name": module.KIND, "template": module.TEMPLATE}
    entry.update(module.instance(office))
    if "overrides" in entry:
        entry["overrides"] = {str(template_ids.ref(path)): fields for path, fields in entry["overrides"].items()}
    return entry


def operation_paths(module):
    """The operation components of a module's template that the level driver lists."""
    return getattr(module, "OPERATIONS", ["#" + module.KIND])


def driver_wiring(office, operations):
    """The listeners that operation modules add to the level driver's events (a module's optional
    driver_events(office) maps an event field to its listeners)."""
    events = {}
    for module, _, _ in operations:
        for field, listeners in (module.driver_events(office) if hasattr(module, "driver_events") else {}).items():
            events.setdefault(field, []).extend(listeners)
    return events


def build(office, operations, extra, generator):
    """Writes the scene; operations: (module, template scope, template root) in table order; extra:
    further top-level objects the modules add."""
    ref, call = office.ids.ref, office.driver_call
    reward = common.read("templates/Office/RewardMechanic.json")["object"]
    reward_comp = next(c["id"] for c in reward["components"] if c["type"] == "RewardCharacterMechanic")
    driver = {"name": DRIVER,
              "transform": {"position": PATIENT_POSITION, "scale": [PATIENT_SCALE, PATIENT_SCALE, 1]},
              "components": [{"type": "DentistGameManager", "fields": {
                  "skeletonCharacterMouth": office.mouth_ref("", "CharacterMouth"),
                  "throatHint": office.mouth_ref("ThroatHint"),
                  "endCameraGamePos": [0, 0, -10], "startCameraMoveDuration": 1.6,
                  "startCharacterPosition": [-15, PATIENT_POSITION[1], 0], "startCharacterScale": 0.75,
                  "rewardCharacterMechanic": [ref(reward["name"]), reward_comp],
                  "toothOperations": [[ref(module.KIND), ids.ref(path)]
                                      for module, ids, _ in operations for path in operation_paths(module)],
                  "progressBar": ref("LevelCanvas/SafeArea/ProgressBar/Fill", "Image"), "levelCanvas": ref("LevelCanvas"),
                  "homeButton": ref("LevelCanvas/SafeArea/HomeButton", "Button"), "rewardEffectTemplate": "Office/RewardEffect",
                  "victoryEffectObject": ref("VictoryEffect"),
                  "particlesProgressBar": ref("LevelCanvas", "UIProgressBarParticle"),
                  "victorySoundEffect": "audio/sfx/level_complete", "toothCompleteSound": "audio/sfx/tooth_complete",
                  **driver_wiring(office, operations)}}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4, "backgroundColor": "#E6F6FF"}},
                             # screens narrower than 16:9 (tablets) see the room's 19.2 units across,
                             # so the tray and the tools on the sink stay on screen
                             {"type": "CameraManager", "fields": {"mainCamera": ref("Main Camera", "Camera"),
                                                                  "referenceAspect": 1.777, "referenceFieldWidth": 19.2}}]}
    room = [
        {"name": "Background", "components": [
            {"type": "SpriteRenderer", "fields": sprite("office/office_background", "Background", 0)}]},
        {"name": "Chair", "transform": {"position": [0, -3.3, 0], "scale": [1.4, 1.4, 1]}, "components": [
            {"type": "SpriteRenderer", "fields": sprite("office/dentist_chair", "Background", 1)}]},
        # under the tools' glows, over the patient: a long tail (the crocodile's) passes behind it
        {"name": "Tray", "transform": {"position": office.TRAY}, "components": [
            {"type": "SpriteRenderer", "fields": sprite("treatment/tray", "Tools", -1)},
            {"type": "LeftHandPlace"}]},
    ]
    mouth_instance = {"name": MOUTH, "template": MOUTH}
    instances = [operation_instance(office, module, ids) for module, ids, _ in operations]
    reward_instance = {"name": reward["name"], "template": "Office/RewardMechanic", "active": False,
                       "transform": {"position": [0, -3.7, 0]}}
    victory = {"name": "VictoryEffect", "active": False, "transform": {"position": [0, 0.5, 0]},
               "children": [
                   {"name": "Burst", "transform": {"scale": [1.1, 1.1, 1]}, "components": [
                       {"type": "SpriteRenderer", "fields": sprite("office/victory_burst", "Background", 2)},
                       {"type": "HiddenOnCalmScreen"},
                       {"type": "MigateAnimation", "fields": {"migateCoefficient": 1.06, "startOnActivate": True}}]},
                   {"name": "Confetti", "transform": {"position": [0, 6.0, 0]}, "components": [
                       {"type": "ParticleSystem", "fields": {
                           "sprite": "office/confetti_star", "playOnAwake": True, "looping": True,
                           "rateOverTime": 30, "startLifetime": 4.0, "startSpeed": 1.0, "startSize": 0.45,
                           "direction": -90, "spreadAngle": 40, "gravity": [0, -1.0], "shapeRadius": 9.5,
                           "startRotationSpeed": 200, "startColor": "#FFFFFF", "endColor": "#FFFFFFAA",
                           "maxParticles": 150, "sortingLayerName": "Effects", "seed": 3}}]}]}
    objects = ([driver, camera] + room + [mouth_instance] + instances + extra +
               [reward_instance, victory, level_canvas(ref, call)])
    office.ids.assign(objects)
    common.write(FILE, {"objects": objects}, generator)
