"""Reading and writing data files and the small entry builders the office generators share."""
import json
import os
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, TOOLS)
import jsonfmt  # noqa: E402  (tools/ is not a package)

DATA = os.path.join(TOOLS, "..", "data")


def rnd(v):
    return round(v, 4)


def read(path):
    with open(os.path.join(DATA, path)) as f:
        return json.load(f)


def write(path, value, generator):
    """Writes a generated data file (path below data/) in the house style, naming its generator."""
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    jsonfmt.write(full, value, generator)


def sprite(art, layer, order=0, **fields):
    """The fields of a SpriteRenderer."""
    f = {"sprite": art, "sortingLayerName": layer, "sortingOrder": order}
    f.update(fields)
    return f


def sprite_component(art, layer, order=0, **fields):
    return {"type": "SpriteRenderer", "fields": sprite(art, layer, order, **fields)}


def rect(anchor, position, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": position,
         "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


STRETCH = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
           "sizeDelta": [0, 0]}
