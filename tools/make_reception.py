#!/usr/bin/env python3
"""Builds the reception scene (data/scenes/Scene_Reception_01_S.json): the waiting room in the
world, and on its canvas the patient queue (each patient a skeleton on the canvas, made from its
template in data/templates/Patients), the front patient's card, the accept button with its
auto-start bar, the settings button, and the phone with its incoming-call and call popups.

Run from anywhere: python3 tools/make_reception.py (after make_patients.py). Edit this script,
not its output."""
import json
import os

from uikit import (DATA, DIM, INK, Node, button, image, label, listener, rect, ref, safe_area, scene, stretch,
                   write)

SCRIPT = "make_reception.py"
OFFICE = "Scene_DoctorOffice_01_S"
# The queue from the front; each patient's cry is one of the cry clips.
QUEUE = [("lion", "cry_1"), ("bear", "cry_2"), ("elephant", "cry_3"), ("crocodile", "cry_1")]
# Places in the queue container (anchored x, canvas units), front first. The last place is out of
# sight: the patient waiting there is faded out until it moves up.
PLACES = [190, -200, -560, -880]
PATIENT_SCALE = 52       # canvas units per world unit of the rigs
PATIENT_SIZE = (440, 600)
NOT_SEEING = [1500, 0]   # where the treated patient walks off to (right, into the office)
WAITING_TINT = "#DCD3E6"  # patients behind the second place wait in a softer light
# Sounds made when a new patient comes to the front: drawn from every clip but the last.
COMING = ["audio/sfx/boing", "audio/sfx/whoosh", "audio/sfx/pop"]
CLEARED = {"present", "look_l", "look_r", "mouth_interior"}
KEPT = {"SpriteRenderer"}


def read(path):
    with open(os.path.join(DATA, path)) as f:
        return json.load(f)


def bone(entry):
    """A bone of a patient template, without the office's parts."""
    n = Node(entry["name"], entry.get("transform"), entry.get("active", True))
    for c in entry.get("components", []):
        if c["type"] in KEPT:
            n.comp(c["type"], **c.get("fields", {}))
    for child in entry.get("children", []):
        if child["name"] not in CLEARED:
            n.add(bone(child))
    return n


def patient(animal, cry, place, index):
    Animal = animal.capitalize()
    world = read("templates/Patients/%s.json" % Animal)["object"]
    animations = next(c for c in world["components"] if c["type"] == "SkeletonAnimation")["fields"]
    n = Node(Animal, rect((0.5, 0), (PLACES[place], 0), PATIENT_SIZE, pivot=(0.5, 0)))
    skeleton = n.child("Skeleton", {"position": [0, 0, 0], "scale": [PATIENT_SCALE, PATIENT_SCALE, 1]})
    animator = skeleton.comp("SkeletonAnimation", animations=animations["animations"], animationName="idle", loop=True)
    for child in world.get("children", []):
        if child["name"] not in CLEARED:
            skeleton.add(bone(child))
    color = "#FFFFFF" if place < 2 else WAITING_TINT
    if place == len(PLACES) - 1:
        color = WAITING_TINT + "00"
    graphic = n.comp("SkeletonGraphic", skeleton=ref(animator), raycastTarget=False, color=color)
    config = "Animations/%s/" % Animal
    n.comp("AnimalDentistCharacter", animalCardSprite="reception/card_" + animal, graphic=ref(graphic),
           cryAnimationAsset=config + "cry", startReceptionIdleAnimationAsset=config + "idle", sceneName=OFFICE,
           characterID=animal, cryAudioClip="audio/sfx/" + cry)
    return n


def world_room():
    camera = Node("Main Camera", {"position": [0, 0, -10]}, tag="MainCamera")
    camera.comp("Camera", orthographicSize=5.4, backgroundColor="#FFF4E0")
    pieces = [("Background", "reception/reception_background", [0, 0, 0], "Background", 0),
              ("Door", "reception/door", [-7.2, -1.0, 0], "Background", 1),
              ("Bench", "reception/waiting_bench", [-2.4, -3.7, 0], "Default", 0),
              ("ChairRight", "reception/waiting_chair", [4.6, -3.6, 0], "Default", 0)]
    roots = [camera]
    for name, art, pos, layer, order in pieces:
        n = Node(name, {"position": pos})
        n.comp("SpriteRenderer", sprite=art, sortingLayerName=layer, sortingOrder=order)
        roots.append(n)
    return roots


# The phone picture's display (reception/call_popup_frame.svg: x 40..480, y 90..650 of 520 x 760),
# as fractions of the picture from its bottom-left corner.
DISPLAY_MIN = (40 / 520, 1 - 650 / 760)
DISPLAY_MAX = (480 / 520, 1 - 90 / 760)


def phone_title(frame, term):
    """The popup's title at the top of the phone's display, below its bezel."""
    display = frame.child("Display", rect(DISPLAY_MIN, (0, 0), (0, 0), anchor_max=DISPLAY_MAX))
    return label(display, "Title", term, (0, -60), (600, 80), font=52, anchor=(0.5, 1))


def incoming_call(safe, phone_caller, driver):
    popup = safe.child("IncomingCallPopup", stretch(), active=False)
    image(popup, "ui/white", color=DIM)
    frame = popup.child("Frame", rect(size=(760, 900)))
    image(frame, "reception/call_popup_frame", raycastTarget=False)
    shake = frame.comp("TweenAnimation", animationType="LocalRotate", endValueV3=[0, 0, 3], duration=0.075,
                       loops=4, loopType="Yoyo", autoPlay=False)
    close = frame.comp("TweenAnimation", animationType="Scale", endValueV3=[0, 0, 1], duration=0.3,
                       easeType="InBack", autoPlay=False)
    phone_title(frame, "call/incoming")
    view = frame.child("Caller", rect(pos=(0, 60), size=(340, 340)))
    caller = image(view, "reception/caller", raycastTarget=False)
    accept = frame.child("AcceptButton", rect(pos=(170, -260), size=(200, 200)))
    accept_image = image(accept, "reception/call_accept")
    accept_button = accept.comp("Button", targetGraphic=ref(accept_image))
    tube = accept.child("Receiver", rect(size=(120, 120)))
    tube_image = image(tube, "reception/call_receiver", raycastTarget=False)
    decline = frame.child("DeclineButton", rect(pos=(-170, -260), size=(200, 200)))
    decline_image = image(decline, "ui/btn_close")
    call_popup = safe.child("CallPopup", stretch(), active=False)
    decline_button = decline.comp("Button", targetGraphic=ref(decline_image), onClick=[
        listener(popup, "UIIncomingCallPopup", "HidePopup"), listener(call_popup, None, "SetActive", True)])
    component = popup.comp("UIIncomingCallPopup", characterView=ref(caller), vibrateAnimations=[ref(shake)],
                           acceptCallButton=ref(accept_button), acceptCallButtonImage=ref(accept_image),
                           startAcceptCallViewSprite="reception/call_accept",
                           afterAcceptCallViewSprite="reception/call_accept_done", acceptCallImage=ref(tube_image),
                           startAcceptCallTubeSprite="reception/call_receiver",
                           afterAcceptCallTubeSprite="reception/call_receiver_down", declineButton=ref(decline_button),
                           closePopupAnimations=[ref(close)], callAudioClip="audio/sfx/phone_ring",
                           characterClip="audio/voice/en/call", characterClipTerm="voice/call")
    # While the phone is played with, the auto-start bar waits; closing the call popup restarts it.
    phone_caller["fields"]["onClick"][0:0] = [listener(popup, "UIIncomingCallPopup", "ShowPopup"),
                                             listener(driver, "ReceptionManager", "StopAutoRedirect")]

    # The plain call popup: "call me back" after a declined call; it keeps the music paused.
    image(call_popup, "ui/white", color=DIM)
    call_frame = call_popup.child("Frame", rect(size=(760, 700)))
    picture = image(call_frame, "reception/call_popup_frame", raycastTarget=False)
    call_close = call_frame.comp("TweenAnimation", animationType="Scale", endValueV3=[0, 0, 1], duration=0.3,
                                 easeType="InBack", autoPlay=False)
    phone_title(call_frame, "call/decline")
    small = call_frame.child("Caller", rect(pos=(0, 20), size=(260, 260)))
    image(small, "reception/caller", raycastTarget=False, color="#FFFFFFB0")
    close_node, _ = button(call_frame, "CloseButton", "ui/btn_close", (0, -230), (170, 170),
                           clicks=[(call_popup, "UICallPopup", "ClosePopup"),
                                   (driver, "ReceptionManager", "StartAutoRedirect")])
    call_popup.comp("UICallPopup", popupImage=ref(picture), closePopupAnimations=[ref(call_close)],
                    closeButtonImage=ref(close_node.components[0]))
    return component


def reception():
    driver = Node("Reception")
    manager = driver.comp("ReceptionManager", characterNotSeeingPos=NOT_SEEING, moveCharacterToReceptionTime=1.0,
                          characterComingClips=COMING)
    canvas = Node("Canvas", stretch())
    # Matched to the screen's height like the camera: on wide screens the patients keep their
    # size in the room and the corner buttons stay clear of the card.
    canvas.comp("Canvas", sortingOrder=10, matchWidthOrHeight=1)
    safe = safe_area(canvas)

    # The queue: the container's children run from the back of the queue to the front.
    container = safe.child("Characters", rect((0.5, 0), (0, 60), (1920, 640), pivot=(0.5, 0)))
    members = [patient(animal, cry, place, place) for place, (animal, cry) in enumerate(QUEUE)]
    for member in reversed(members):
        container.add(member)
    mask = members[2].child("Magazine", rect((0.5, 0), (0, 0), (300, 220), pivot=(0.5, -0.9)))
    image(mask, "reception/magazine", raycastTarget=False)

    card = safe.child("CharacterCard", rect((1, 1), (-230, -250), (304, 384)))
    card_image = image(card, "reception/card_" + QUEUE[0][0], raycastTarget=False)

    bar = safe.child("AutoStartBar", rect((1, 0), (-220, 450), (320, 56)))
    image(bar, "reception/autostart_bar_back", raycastTarget=False)
    fill = bar.child("Fill", stretch())
    fill_image = image(fill, "reception/autostart_bar_fill", type=1, fillMethod=0, fillOrigin=0,
                       fillAmount=0, raycastTarget=False)
    accept, accept_button = button(safe, "AcceptButton", "ui/btn_accept", (-220, 280), (250, 250),
                                   clicks=[], anchor=(1, 0))
    accept.comp("UIPickAnimation")
    # The label on its own plate, clear of the floor line and the plant behind it.
    plate = accept.child("LabelPlate", rect(pos=(0, -195), size=(360, 90)))
    image(plate, "ui/label_plate", raycastTarget=False)
    label(plate, "Label", "reception/accept", (0, 0), (320, 70), font=52)

    # Settings: the button slides out a background carrying the button that opens the panel.
    back = safe.child("SettingsBackground", rect((0, 1), (120, -120), (190, 190)))
    image(back, "ui/panel_small")
    image_open, _ = button(back, "OpenSettings", "ui/icon_parents", (0, 0), (150, 150),
                           clicks=[(driver, "ReceptionManager", "OpenSettingsPanel")])
    settings = safe.child("SettingsButton", rect((0, 1), (120, -120), (170, 170)))
    settings_image = image(settings, "ui/btn_settings")
    settings_button = settings.comp("Button", targetGraphic=ref(settings_image), onClick=[
        listener(settings, "ButtonBackgroundAnimation", "ChangeButtonBackgroundView", False),
        listener(driver, "ReceptionManager", "StopAutoRedirect")])
    settings.comp("ButtonBackgroundAnimation", buttonBackground=ref(back), targetYPosOffset=190)

    phone, phone_button = button(safe, "Phone", "reception/phone", (330, -130), (170, 170), anchor=(0, 1))
    incoming_call(safe, phone_button, driver)

    manager["fields"].update(
        acceptCharacterButton=ref(accept_button), characterCardImage=ref(card_image), progressBar=ref(fill_image),
        charactersSequence=[ref(m.components[1]) for m in members], maskTransform=ref(mask),
        charactersContainerTransform=ref(container), settingsButton=ref(settings_button))
    return world_room() + [driver, canvas]


def main():
    write("scenes/Scene_Reception_01_S.json", scene(reception()), SCRIPT)


if __name__ == "__main__":
    main()
