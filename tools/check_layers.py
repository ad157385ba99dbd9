#!/usr/bin/env python3
"""Checks the include structure of src/ (or `--src DIR`): no cycle between modules (engine/<sub> folders and the
game's folders), each engine folder including only those below it in ENGINE_LAYERS, at most a third
of the sources reaching the JSON library through their includes, and no game source reaching SDL.
`--report` prints the figures and the edges."""
import os
import re
import sys

SRC = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
JSON_HEADER = "nlohmann/json.hpp"
JSON_SHARE = 1 / 3
# The engine's folders from the bottom up; a folder includes only folders of earlier entries
# (audio and anim stand side by side and include neither each other).
ENGINE_LAYERS = [{"core"}, {"tween"}, {"services"}, {"render"}, {"ui"}, {"input"}, {"audio", "anim"}, {"platform"}]
GAME = {"shell", "office", "operations", "reception", "sound", "analytics", "ui", "autoplay", "app"}


def module(path, src):
    parts = os.path.relpath(path, src).split(os.sep)
    if parts[0] != "engine":
        return parts[0]
    return "engine/" + parts[1]


def engine_layer(mod):
    """The index of an engine module in ENGINE_LAYERS, or None for a game folder or an unlisted one."""
    if not mod.startswith("engine/"):
        return None
    return next((i for i, layer in enumerate(ENGINE_LAYERS) if mod[len("engine/"):] in layer), None)


def upward(edges):
    """The edges from an engine folder to one in its own or a higher layer."""
    out = []
    for (a, b), pairs in sorted(edges.items()):
        la, lb = engine_layer(a), engine_layer(b)
        if la is not None and lb is not None and lb >= la:
            out.append(f"{a} includes {b}, which is not below it: {pairs[0][0]} includes {pairs[0][1]}")
    return out


def read_sources(src):
    files = {}
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    files[path] = INCLUDE.findall(f.read())
    return files


def resolve(path, kind, target, src):
    if kind == "<":
        return None
    for base in (os.path.dirname(path), src):
        candidate = os.path.normpath(os.path.join(base, target))
        if os.path.exists(candidate):
            return candidate
    return None


def closure(files, src):
    """For each file, the set of system headers it reaches through project includes."""
    direct = {p: [resolve(p, k, t, src) for k, t in incs] for p, incs in files.items()}
    system = {p: {t for k, t in incs if k == "<"} for p, incs in files.items()}
    memo = {}

    def reach(p, stack):
        if p in memo:
            return memo[p]
        if p in stack:
            return set()
        stack.add(p)
        out = set(system[p])
        for q in direct[p]:
            if q in files:
                out |= reach(q, stack)
        stack.discard(p)
        memo[p] = out
        return out

    return {p: reach(p, set()) for p in files}


def module_edges(files, src):
    edges = {}
    for path, incs in files.items():
        for kind, target in incs:
            other = resolve(path, kind, target, src)
            if other and module(other, src) != module(path, src):
                edges.setdefault((module(path, src), module(other, src)), []).append(
                    (os.path.relpath(path, src), os.path.relpath(other, src)))
    return edges


def cycles(edges):
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
    index, low, stack, on, found, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    src = os.path.abspath(sys.argv[sys.argv.index("--src") + 1]) if "--src" in sys.argv else SRC
    files = read_sources(src)
    reached = closure(files, src)
    sources = [p for p in files if p.endswith(".cpp")]
    json_sources = [p for p in sources if JSON_HEADER in reached[p]]
    sdl_game = sorted(os.path.relpath(p, src) for p in files
                      if module(p, src) in GAME and any(h.startswith("SDL") for h in reached[p]))
    edges = module_edges(files, src)
    loops = cycles(edges)
    problems = []
    for group in loops:
        inner = [f"  {a} -> {b}: {pairs[0][0]} includes {pairs[0][1]}" for (a, b), pairs in sorted(edges.items())
                 if a in group and b in group]
        problems.append("modules in a cycle: " + ", ".join(group) + "\n" + "\n".join(inner))
    problems += upward(edges)
    unplaced = sorted({m for m in (module(p, src) for p in files) if m not in GAME and engine_layer(m) is None})
    if unplaced:
        problems.append("modules in no layer (GAME or ENGINE_LAYERS): " + ", ".join(unplaced))
    share = len(json_sources) / len(sources)
    if share > JSON_SHARE:
        problems.append(f"{len(json_sources)} of {len(sources)} sources ({share:.0%}) reach {JSON_HEADER}")
    if sdl_game:
        problems.append("game files reaching SDL: " + ", ".join(sdl_game))
    if "--report" in sys.argv:
        print(f"json: {len(json_sources)} of {len(sources)} sources ({share:.0%})")
        print(f"SDL in game files: {len(sdl_game)}")
        for (a, b), pairs in sorted(edges.items()):
            print(f"{a} -> {b} ({len(pairs)})")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
