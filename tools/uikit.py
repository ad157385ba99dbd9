"""Small helpers for the generators of interface scenes and templates: a tree of objects whose ids
come from their paths (office/ids.py's scheme, so adding an object moves no other id), rect
transforms, and the common components. Used by make_screens.py and make_reception.py."""
import os

import jsonfmt
from office.ids import child_path, component_path, stable_id

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")
INK = "#3B2A4A"
DIM = "#3B2A4A99"


def write(path, value, script):
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    jsonfmt.write(full, value, "tools/" + script)


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


class Node:
    """An object of a scene or template file. Ids are filled in by finish() from the object's path
    (its names from the file's root) and, for components, the component's type."""

    def __init__(self, name, transform=None, active=True, tag=None):
        self.name, self.transform, self.active, self.tag = name, transform, active, tag
        self.components, self.children, self.parent = [], [], None
        self.id = None
        self.template = None

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def child(self, name, transform=None, active=True):
        return self.add(Node(name, transform, active))

    def comp(self, type_name, **fields):
        c = {"type": type_name, "fields": fields, "id": None, "_owner": self}
        self.components.append(c)
        return c

    def path(self, template_root=None):
        """The object's path in its file: a template's root is "", a scene's roots start a path."""
        if self is template_root:
            return ""
        if self.parent is None:
            return self.name
        return child_path(self.parent.path(template_root), self.name)

    def nodes(self):
        yield self
        for c in self.children:
            yield from c.nodes()


def ref(target):
    """A reference field's value: a Node, a component, or an id path through a template instance."""
    return ("ref", target)


def finish(roots, is_template=False):
    seen = {}
    for root in roots:
        for n in root.nodes():
            path = n.path(root if is_template else None)
            keys, counts = [(path, n)], {}
            for c in n.components:
                counts[c["type"]] = counts.get(c["type"], 0) + 1
                keys.append((component_path(path, c["type"], counts[c["type"]]), c))
            for key, holder in keys:
                i = stable_id(key)
                assert i not in seen, "id clash: %s and %s" % (key, seen[i])
                seen[i] = key
                if isinstance(holder, Node):
                    holder.id = i
                else:
                    holder["id"] = i


def resolve(value):
    if isinstance(value, tuple) and value and value[0] == "ref":
        target = value[1]
        if isinstance(target, list):
            return [resolve(("ref", t)) if not isinstance(t, int) else t for t in target]
        return target.id if isinstance(target, Node) else target["id"]
    if isinstance(value, list):
        return [resolve(v) for v in value]
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    return value


def entry(n):
    if n.template:
        e = {"id": n.id, "template": n.template, "name": n.name}
        if not n.active:
            e["active"] = False
        if n.transform:
            e["transform"] = n.transform
        return e
    e = {"id": n.id, "name": n.name}
    if n.tag:
        e["tag"] = n.tag
    if not n.active:
        e["active"] = False
    if n.transform:
        e["transform"] = n.transform
    if n.components:
        e["components"] = [{"id": c["id"], "type": c["type"], **({"fields": resolve(c["fields"])} if c["fields"] else {})}
                           for c in n.components]
    if n.children:
        e["children"] = [entry(c) for c in n.children]
    return e


def scene(roots):
    finish(roots)
    return {"objects": [entry(r) for r in roots]}


def template(root):
    finish([root], is_template=True)
    return {"object": entry(root)}


# ---- common pieces -----------------------------------------------------------------------------

def image(node, sprite, **fields):
    return node.comp("Image", sprite=sprite, **fields)


def label(parent, name, term, pos, size, font=48, color=INK, anchor=(0.5, 0.5), **text_fields):
    n = parent.child(name, rect(anchor, pos, size))
    n.comp("Text", fontSize=font, color=color, raycastTarget=False, **text_fields)
    if term:
        n.comp("LocalizedText", term=term)
    return n


def listener(target, type_name, method, argument=None):
    """A stored listener; type_name None calls a method of the target object itself."""
    l = {"target": ref(target), "method": method}
    if type_name:
        l["type"] = type_name
    if argument is not None:
        l["argument"] = argument
    return l


def button(parent, name, sprite, pos, size, clicks=(), click_sound=True, anchor=(0.5, 0.5)):
    """A button with its picture; `clicks` are (node, type, method[, argument]) listeners. With
    click_sound the button also plays the click through its ButtonSound."""
    n = parent.child(name, rect(anchor, pos, size))
    img = image(n, sprite)
    listeners = [listener(*c) for c in clicks]
    b = n.comp("Button", targetGraphic=ref(img), onClick=listeners)
    if click_sound:
        n.comp("ButtonSound", buttonPressedAudioClip="audio/sfx/click", button=ref(b))
        listeners.append(listener(n, "ButtonSound", "PlaySoundEffect"))
    return n, b


def safe_area(parent, name="SafeArea", **fields):
    n = parent.child(name, stretch())
    n.comp("SafeZone", **fields)
    return n
