#!/usr/bin/env python3
"""Writes data JSON the way the hand-edited files look: two-space indent, lists of plain values
on one line. Usage: python3 tools/jsonfmt.py FILE... (rewrites in place), or import dumps() and
write(); every generator writes through write(), naming itself in the file's "generatedBy"."""
import json
import sys


def dumps(value, indent=0):
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [pad + "  " + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


GENERATED_BY = "generatedBy"  # top-level member naming the script that writes a generated file


def write(path, value, generator=None):
    """Writes value to path; with generator (a path such as "tools/make_office.py") the file starts
    with a "generatedBy" member naming it, so that readers know to edit the script instead."""
    if generator is not None:
        value = {GENERATED_BY: generator, **{k: v for k, v in value.items() if k != GENERATED_BY}}
    with open(path, "w") as f:
        f.write(dumps(value) + "\n")


if __name__ == "__main__":
    for name in sys.argv[1:]:
        with open(name) as f:
            write(name, json.load(f))
