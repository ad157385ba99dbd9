#!/usr/bin/env python3
"""Builds the grown-up screens of the persistent scene as templates: the parental gate
(templates/Ui/ParentalGate.json), the settings panel with sound, volume, the play options,
languages, rate-us and the privacy policy's link (templates/Ui/SettingsPanel.json), and the privacy
policy's page (templates/Ui/PrivacyPolicy.json).

Run from anywhere: python3 tools/make_screens.py. Edit this script, not its output."""
import json
import os

from uikit import (DATA, DIM, INK, Node, button, image, label, listener, rect, ref, safe_area, stretch, template,
                   write)

SCRIPT = "make_screens.py"
LANGUAGES = ["en", "es", "fr", "de"]
ANSWERS = range(2, 11)  # every sum the gate can draw
STARS = 5
LINK = "#1D6FA5"  # words that open something, as on the privacy screen
# The play options of the settings panel: (option, picture, name's term).
PLAY_OPTIONS = [("SteadyHands", "ui/btn_steady_hands", "settings/steady_hands"),
                ("CalmScreen", "ui/btn_calm_screen", "settings/calm_screen"),
                ("LeftHand", "ui/btn_left_hand", "settings/left_hand")]


def own_name(code):
    """The language's name in that language, from its locale."""
    with open(os.path.join(DATA, "locales", code + ".json"), encoding="utf-8") as f:
        return json.load(f)["name"]


def parental_gate():
    root = Node("ParentalGate", stretch())
    image(root, "ui/white", color=DIM)  # dims and blocks what lies beneath
    popup = root.comp("UICaptchaPopup")
    panel = safe_area(root).child("Panel", rect(size=(1200, 800)))
    image(panel, "ui/panel")
    icon = panel.child("Icon", rect(pos=(-480, 290), size=(130, 130)))
    image(icon, "ui/icon_parents", raycastTarget=False)
    # The title's box starts right of the padlock and the hint's below it, so no language's text
    # runs into it.
    label(panel, "Title", "gate/title", (85, 290), (920, 100), font=60)
    label(panel, "Hint", "gate/hint", (0, 180), (1000, 70), font=40)
    equation = label(panel, "Equation", None, (0, 75), (800, 140), font=100, text="1+1=")
    wrong = equation.comp("TweenAnimation", animationType="Color", endValueColor="#E8505B", duration=0.8,
                          loops=2, loopType="Yoyo", easeType="InOutSine", autoPlay=False)
    right = panel.comp("TweenAnimation", animationType="Scale", endValueV3=[1.08, 1.08, 1], duration=0.4,
                       loops=2, loopType="Yoyo", autoPlay=False)
    buttons = []
    for i, n in enumerate(ANSWERS):
        row, col = divmod(i, 5)
        count = 5 if row == 0 else len(ANSWERS) - 5
        x = (col - (count - 1) / 2) * 180
        node = panel.child("Answer%d" % n, rect(pos=(x, -95 - row * 175), size=(155, 155)))
        img = image(node, "ui/btn_number")
        phone = node.comp("PhoneButton")
        node.comp("Button", targetGraphic=ref(img), onClick=[listener(node, "PhoneButton", "OnClick", str(n))])
        label(node, "Number", None, (0, 4), (140, 140), font=72, text=str(n))
        buttons.append(ref(phone))
    popup["fields"].update(buttons=buttons, equation=ref(equation.components[0]), wrongAnswerReactAnimation=ref(wrong),
                           rightAnimation=ref(right))
    return template(root)


def settings_panel():
    root = Node("SettingsPanel", stretch())
    image(root, "ui/white", color=DIM)
    settings = root.comp("UISettingsPanel")
    # Low enough for a 16:9 screen's safe area with a notch (about 960 units high).
    panel = safe_area(root).child("Panel", rect(size=(1500, 880)))
    image(panel, "ui/panel")
    label(panel, "Title", "settings/title", (0, 355), (900, 100), font=72)
    close, close_button = button(panel, "CloseButton", "ui/btn_close", (680, 355), (150, 150),
                                 clicks=[(root, "UISettingsPanel", "ClosePanel")])

    # Sound: the switch and the volume slider.
    label(panel, "SoundLabel", "settings/sound", (-520, 240), (360, 80), font=48)
    switch = panel.child("SoundSwitch", rect(pos=(-520, 130), size=(150, 150)))
    view = image(switch, "ui/white", color="#FFFFFF00")
    on = switch.child("SoundOn", stretch())
    image(on, "ui/btn_sound_on", raycastTarget=False)
    off = switch.child("SoundOff", stretch(), active=False)
    image(off, "ui/btn_sound_off", raycastTarget=False)
    switch_button = switch.comp("Button", targetGraphic=ref(view))
    switch.comp("ChangeSoundStatusButton", buttonView=ref(view), soundOnObject=ref(on), soundOffObject=ref(off),
                button=ref(switch_button))
    label(panel, "VolumeLabel", "settings/volume", (-150, 240), (420, 80), font=48)
    slider = panel.child("VolumeSlider", rect(pos=(-150, 130), size=(420, 96)))
    track = slider.child("Track", rect((0, 0.5), (0, 0), (0, 40), anchor_max=(1, 0.5)))
    image(track, "ui/slider_track", raycastTarget=False)
    fill_area = slider.child("FillArea", rect((0, 0.5), (0, 0), (-8, 32), anchor_max=(1, 0.5)))
    fill = fill_area.child("Fill", rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1)))
    image(fill, "ui/slider_fill", raycastTarget=False)
    handle_area = slider.child("HandleArea", rect((0, 0), (0, 0), (-96, 0), anchor_max=(1, 1)))
    handle = handle_area.child("Handle", rect((0, 0), (0, 0), (96, 0), anchor_max=(0, 1)))
    knob = image(handle, "ui/slider_knob")
    volume = slider.comp("Slider", fillRect=ref(fill), handleRect=ref(handle), targetGraphic=ref(knob))
    slider.comp("SoundVolumeControl", volumeSlider=ref(volume))

    # Play options: a switch each, its name above it (two lines at most), a check on it while on.
    for i, (option, art, term) in enumerate(PLAY_OPTIONS):
        x = 200 + i * 190
        label(panel, option + "Label", term, (x, 248), (185, 74), font=28, wordWrap=True)
        node, b = button(panel, option + "Switch", "ui/white", (x, 130), (130, 130))
        node.components[0]["fields"]["color"] = "#FFFFFF00"
        on = node.child("On", stretch())
        image(on, art, raycastTarget=False)
        check = on.child("Check", rect(pos=(46, -46), size=(56, 56)))
        image(check, "ui/badge_check", raycastTarget=False)
        off = node.child("Off", stretch(), active=False)
        image(off, art, color="#FFFFFF80", raycastTarget=False)
        node.comp("AccessOptionButton", option=option, button=ref(b), onObject=ref(on), offObject=ref(off))

    # Languages: one button each, named in its own language (a parent who cannot read the current
    # one still finds theirs), and the voice button saying the current language's name; the row's
    # label sits over the language buttons, clear of the voice button.
    label(panel, "LanguageLabel", "settings/language", (-320, 15), (360, 80), font=48)
    for i, code in enumerate(LANGUAGES):
        node, b = button(panel, "Language_" + code, "ui/white", (-420 + i * 280, -85), (260, 110))
        node.components[0]["fields"]["color"] = "#FFFFFF00"
        selected = node.child("Selected", rect(size=(280, 118)))
        image(selected, "ui/btn_language_pill", raycastTarget=False)
        unselected = node.child("Unselected", stretch(), active=False)
        image(unselected, "ui/btn_language_pill", color="#FFFFFF99", raycastTarget=False)
        label(node, "Name", None, (0, 0), (240, 90), font=40, text=own_name(code))
        node.comp("ChangeLanguageButton", localizeButton=ref(b), localizationCode=code,
                  activeObjectIfEnabled=ref(selected), activeObjectIfDisabled=ref(unselected))
    voice, voice_button = button(panel, "VoiceButton", "ui/btn_voice", (-620, -85), (130, 130), click_sound=False)
    said = label(voice, "Said", "voice/language", (0, -88), (300, 50), font=30)
    voice.comp("LocalizedAudioButton", button=ref(voice_button), localizationComponent=ref(said.components[1]))

    # Rate-us: stars, the rate button behind the gate, and the thanks, all above the panel's trim.
    block = panel.child("RateUs", rect(pos=(0, -300), size=(1300, 220)))
    rate = block.comp("UIRateUS")
    label(block, "Title", "rate/title", (-330, 70), (600, 70), font=44)
    stars = block.child("Stars", rect(pos=(-330, -35), size=(650, 130)))
    row = stars.comp("UIStarsContainer", activeStarSprite="ui/star_full", disabledStarSprite="ui/star_empty")
    star_images = []
    for i in range(STARS):
        star, _ = button(stars, "Star%d" % (i + 1), "ui/star_empty", ((i - 2) * 125, 0), (120, 120),
                         clicks=[(stars, "UIStarsContainer", "SelectStarsCount", i + 1)])
        star_images.append(ref(star.components[0]))
    row["fields"]["starImages"] = star_images
    rate_node, rate_button = button(block, "RateButton", "ui/btn_rate", (300, 20), (150, 150),
                                    clicks=[(block, "UIRateUS", "OpenRateUsURL")])
    label(rate_node, "Label", "rate/button", (0, -95), (300, 50), font=36)
    thanks = block.child("Gratitude", rect(pos=(0, -20), size=(1200, 160)), active=False)
    thanks.comp("Text", fontSize=56, color=INK, raycastTarget=False)
    thanks.comp("LocalizedText", term="rate/thanks")
    rate["fields"].update(starsContainer=ref(stars), rateUsButton=ref(rate_node), gratitude=ref(thanks))
    # The privacy policy, read in the game after the gate, in the corner right of the rate button.
    privacy = label(panel, "PrivacyLink", "settings/privacy", (575, -300), (290, 110), font=30, color=LINK)
    privacy.components[0]["fields"]["raycastTarget"] = True
    privacy.comp("PrivacyPolicyLink")
    settings["fields"].update(closeButton=ref(close_button), rateUsButton=ref(rate_button))
    return template(root)


def privacy_policy():
    root = Node("PrivacyPolicy", stretch())
    image(root, "ui/white", color=DIM)
    page = root.comp("UIPrivacyPolicyPage", onlineTerm="privacy/online")
    panel = safe_area(root).child("Panel", rect(size=(1500, 880)))
    image(panel, "ui/panel")
    label(panel, "Title", "privacy/policy_title", (0, 355), (1100, 100), font=60)
    _, close = button(panel, "CloseButton", "ui/btn_close", (680, 355), (150, 150),
                      clicks=[(root, "UIPrivacyPolicyPage", "Close")])
    label(panel, "Body", "privacy/policy", (0, -20), (1300, 620), font=31, alignment=3)
    # The policy's outside address, when the build names one; its link goes through the gate too.
    online = label(panel, "Online", None, (0, -370), (1300, 50), font=30, color=LINK)
    online.components[0]["fields"]["raycastTarget"] = True
    online.comp("TextWithUrl", captchaTemplate="Ui/ParentalGate")
    page["fields"].update(closeButton=ref(close), onlineLink=ref(online.components[0]))
    return template(root)


def main():
    write("templates/Ui/ParentalGate.json", parental_gate(), SCRIPT)
    write("templates/Ui/SettingsPanel.json", settings_panel(), SCRIPT)
    write("templates/Ui/PrivacyPolicy.json", privacy_policy(), SCRIPT)


if __name__ == "__main__":
    main()
