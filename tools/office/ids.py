"""Ids of generated objects and components, derived from their paths in the file.

An object's path is the names from the file's top down, joined by "/": in a template the root
object is "" and its children are "Graphic", "Graphic/WorkingPoint"; in a scene every top-level
object starts a path ("LevelCanvas/ProgressBar"). A component is its object's path, "#" and its
type ("Graphic/WorkingPoint/Particles#ParticleSystem"; the second component of the same type on
one object adds ":2"). The id is a hash of the path, so adding, removing or reordering objects
leaves every other id as it was; renaming or moving an object changes the ids under it only.

Generators write references as paths through Scope.ref() and let Scope.assign() give the ids;
assign() fails on two objects with one path, on a hash collision and on a reference to a path that
the file does not hold."""
import hashlib


def stable_id(path):
    """A positive 31-bit id for a path."""
    value = int.from_bytes(hashlib.sha1(path.encode("utf-8")).digest()[:4], "big") & 0x7FFFFFFF
    return value or 1


def child_path(parent, name):
    return name if parent == "" or parent is None else parent + "/" + name


class Scope:
    """The ids of one file (a template or a scene)."""

    def __init__(self, file, is_template):
        self.file = file
        self.is_template = is_template
        self.paths = {}  # id -> path, filled by assign()
        self.wanted = set()  # paths referenced through ref()

    def ref(self, path, component=None, index=1):
        """The id of the object at path, or of its component of that type; path may also be a
        whole component path ("Graphic#SpriteRenderer")."""
        key = component_path(path, component, index) if component else path
        self.wanted.add(key)
        return stable_id(key)

    def assign(self, roots):
        """Gives every entry of the object trees and each of their components its id, in place.
        A template has one root, which is the path "" whatever its name."""
        self.paths = {}
        for root in roots:
            self._entry(root, "" if self.is_template else child_path(None, root["name"]))
        self.check()
        return roots

    def check(self):
        """Fails on a reference (made so far) to a path that the file does not hold."""
        missing = sorted(p for p in self.wanted if self.paths.get(stable_id(p)) != p)
        if missing:
            raise ValueError("%s: references to paths it does not hold: %s" % (self.file, ", ".join(missing)))

    def path_of(self, object_id):
        return self.paths[object_id]

    def _claim(self, path):
        oid = stable_id(path)
        if oid in self.paths:
            raise ValueError("%s: %r and %r share the id %d; rename one of them" % (self.file, path, self.paths[oid], oid))
        self.paths[oid] = path
        return oid

    def _entry(self, entry, path):
        set_first(entry, "id", self._claim(path))
        counts = {}
        for component in entry.get("components", []):
            counts[component["type"]] = counts.get(component["type"], 0) + 1
            set_first(component, "id", self._claim(component_path(path, component["type"], counts[component["type"]])))
        names = set()
        for child in entry.get("children", []):
            name = child.get("name")
            if not name:
                raise ValueError("%s: an object under %r has no name" % (self.file, path))
            if name in names:
                raise ValueError("%s: two objects named %r under %r" % (self.file, name, path))
            names.add(name)
            self._entry(child, child_path(path, name))


def component_path(path, component, index=1):
    return "%s#%s%s" % (path, component, "" if index == 1 else ":%d" % index)


def set_first(entry, key, value):
    """Puts key first in the dict, so that ids lead their entries in the written file."""
    rest = {k: v for k, v in entry.items() if k != key}
    entry.clear()
    entry[key] = value
    entry.update(rest)
