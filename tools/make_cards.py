#!/usr/bin/env python3
"""Builds the reception's patient cards (data/art/reception/card_<animal>.svg): the card frame with
the patient's crying face in its window, composed from the parts of the animal's rig at their
rest places; and the incoming call's caller picture (data/art/reception/caller.svg), a patient's
face in a round phone portrait.

Run from anywhere: python3 tools/make_cards.py. Edit this script, not its output."""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = os.path.join(ROOT, "data", "art")
ANIMALS = ["bear", "lion", "elephant", "crocodile"]
WINDOW = (40, 70, 300, 300)  # the frame's picture window: x, y, width, height
MARGIN = 18
CALLER = "lion"  # the patient on the phone
# The face with toothache: sad mouth and tears; eyelids open, the treatment's looks left out.
HIDDEN = {"mouth_closed", "mouth_open", "trunk_up", "eyelid_l", "eyelid_r", "mouth"}
SHOWN = {"mouth_sad", "tear_l", "tear_r"}


def read(path):
    with open(os.path.join(ART, path)) as f:
        return f.read()


def svg_size(text):
    m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"', text)
    return float(m.group(1)), float(m.group(2))


def inner(text):
    return text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]


def pivot(sprite):
    try:
        return json.loads(read(sprite + ".import.json")).get("pivot", [0.5, 0.5])
    except FileNotFoundError:
        return [0.5, 0.5]


def face_parts(rig):
    bones = {b["name"]: b for b in rig["bones"]}

    def under_head(name):
        while name:
            if name == "head":
                return True
            name = bones[name]["parent"]
        return False

    def place(name):  # position relative to the head, in pixels, y up
        x = y = 0
        while name != "head":
            x += bones[name]["position"][0]
            y += bones[name]["position"][1]
            name = bones[name]["parent"]
        return x, y

    parts = []
    for b in rig["bones"]:
        name, sprite = b["name"], b.get("sprite")
        if not sprite or not under_head(name) or name in HIDDEN:
            continue
        if not b.get("visible", True) and name not in SHOWN:
            continue
        text = read(sprite + ".svg")
        w, h = svg_size(text)
        px, py = pivot(sprite)
        x, y = place(name)
        parts.append((b["order"], x - px * w, -y - (1 - py) * h, w, h, inner(text)))
    return sorted(parts, key=lambda p: p[0])


def face(animal, window, margin):
    """The animal's face fitted into window (x, y, width, height), as one SVG group."""
    parts = face_parts(json.loads(read("characters/%s/rig.json" % animal)))
    left = min(p[1] for p in parts)
    top = min(p[2] for p in parts)
    right = max(p[1] + p[3] for p in parts)
    bottom = max(p[2] + p[4] for p in parts)
    wx, wy, ww, wh = window
    scale = min((ww - 2 * margin) / (right - left), (wh - 2 * margin) / (bottom - top))
    ox = wx + (ww - (right - left) * scale) / 2 - left * scale
    oy = wy + (wh - (bottom - top) * scale) / 2 - top * scale
    out = ['<g id="face" transform="translate(%.2f %.2f) scale(%.4f)">' % (ox, oy, scale)]
    for _, x, y, w, h, content in parts:
        out.append('<svg x="%.2f" y="%.2f" width="%g" height="%g" viewBox="0 0 %g %g" overflow="visible">%s</svg>'
                   % (x, y, w, h, w, h, content))
    out.append("</g>")
    return "\n".join(out)


def card(animal):
    frame = read("reception/patient_card_frame.svg")
    # The face goes over the window, under the clip at the top.
    at = frame.index('<g id="clip">')
    return frame[:at] + face(animal, WINDOW, MARGIN) + "\n" + frame[at:]


def caller(animal):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="360" height="360" viewBox="0 0 360 360">\n'
            '<g id="caller" stroke="#3B2A4A" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n'
            '<circle cx="180" cy="180" r="170" fill="#7FD6F2"/>\n'
            '<circle cx="180" cy="205" r="120" fill="#FFFFFF" fill-opacity="0.4" stroke="none"/>\n'
            + face(animal, (40, 40, 280, 280), 10) +
            '\n<path d="M70,95 A130,130 0 0 1 140,45" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="12"/>\n'
            '</g>\n</svg>\n')


def main():
    for animal in ANIMALS:
        with open(os.path.join(ART, "reception", "card_%s.svg" % animal), "w") as f:
            f.write(card(animal))
    with open(os.path.join(ART, "reception", "caller.svg"), "w") as f:
        f.write(caller(CALLER))


if __name__ == "__main__":
    main()
