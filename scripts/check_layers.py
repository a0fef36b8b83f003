#!/usr/bin/env python3
"""Checks every #include under src/ against the layers: app -> content -> game -> engine <- platform.

usage: check_layers.py [ROOT]   (ROOT holds src/ and CMakeLists.txt; default: this repository)

Prints one line per include that breaks a rule, as FILE:LINE: what is wrong, and exits 1 when
there is any. The build already hides what a layer may not see; this also catches headers that
live in the system's own folders (<SDL2/SDL.h>, <sqlite3.h>, <nlohmann/json.hpp>), which no
include path can hide. The rules:
  - app may include any layer; content: game and engine; game: engine; platform: engine.
  - An engine module may include the modules CMakeLists.txt lists for it
    (set(SKYHOP_ENGINE_<module> ...)), and what those list in turn; the lists have no cycle.
  - A backend may include its own folder; platform/sdl may also include platform/gl (its
    renderer) and platform/headless (the null backend it builds on).
  - engine/<module>/internal/ is for that module alone.
  - A third-party library's headers belong to the one place that wraps it.
"""
import os
import re
import sys

LAYERS = ("app", "content", "game", "engine", "platform")
ARROWS = "app -> content -> game -> engine <- platform"
# What each layer may include besides itself (engine modules and backends are refined below).
MAY_USE = {
    "app": {"content", "game", "engine", "platform"},
    "content": {"game", "engine"},
    "game": {"engine"},
    "engine": set(),
    "platform": {"engine"},
}
# The SDL backend draws with gl and builds on the null backend (its user-data folder rules).
BACKEND_USES = {"sdl": {"gl", "headless"}}
# Third-party headers, by how their include starts, and the only places that may include them.
LIBRARIES = [
    ("SDL", re.compile(r"^(SDL2/|SDL\.h$|SDL_)"), {"platform/sdl"}),
    ("OpenGL", re.compile(r"^(epoxy/|GL/)"), {"platform/sdl", "platform/gl"}),
    ("FreeType", re.compile(r"^(ft2build\.h$|freetype/)"), {"platform/gl"}),
    ("Fontconfig", re.compile(r"^fontconfig/"), {"platform/gl"}),
    ("FriBidi", re.compile(r"^fribidi"), {"platform/gl"}),
    ("HarfBuzz", re.compile(r"^(hb\.h$|hb-|harfbuzz/)"), {"platform/gl"}),
    ("libnotify", re.compile(r"^libnotify/"), {"platform/services"}),
    ("stb", re.compile(r"^(stb/|stb_)"), {"platform/gl"}),
    ("Bullet", re.compile(r"^(bt[A-Z]\w*\.h$|BulletCollision/|BulletDynamics/|LinearMath/)"), {"engine/physics"}),
    ("SQLite", re.compile(r"^sqlite3\.h$"), {"engine/prefs"}),
    ("JSON", re.compile(r"^nlohmann/"), {"content"}),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
MODULE_LINE = re.compile(r"^\s*set\(SKYHOP_ENGINE_([a-z0-9_]+)\s*(.*?)\)", re.M)


def module_lists(cmake_text):
    """{module: the modules CMakeLists.txt lets it use}."""
    direct = {}
    for m, rest in MODULE_LINE.findall(cmake_text):
        if m.startswith("LIBS_") or m in ("BASE", "MODULES"):
            continue
        direct[m] = set(rest.replace('"', "").split())
    return direct


def module_cycle(direct):
    """One cycle among the modules' uses, as a list of names, or None."""
    state = {}

    def visit(m, path):
        state[m] = "open"
        for u in sorted(direct.get(m, ())):
            if state.get(u) == "open":
                return path[path.index(u):] + [u] if u in path else [m, u]
            if u not in state:
                found = visit(u, path + [u])
                if found:
                    return found
        state[m] = "done"
        return None

    for m in sorted(direct):
        if m not in state:
            found = visit(m, [m])
            if found:
                return found
    return None


def engine_modules(direct):
    """{module: set of modules it may use, transitively}."""
    closed = {}

    def close(m, seen=()):
        if m in closed:
            return closed[m]
        out = set()
        for u in direct.get(m, ()):
            if u not in seen:
                out |= {u} | close(u, seen + (m,))
        closed[m] = out
        return out

    for m in direct:
        close(m)
    return closed


def place_of(rel):
    """'engine/physics', 'platform/sdl', 'game', ... for a path under src/ (or an include)."""
    parts = rel.split("/")
    if parts[0] in ("engine", "platform") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def check_include(src_place, rel_file, target, modules):
    """The reason `target` may not be included from a file at src_place, or None."""
    for name, pattern, owners in LIBRARIES:
        if pattern.search(target):
            if src_place not in owners:
                return f"{src_place} may not include {name} ({target}); only {', '.join(sorted(owners))} wraps it"
            return None
    first = target.split("/")[0]
    if first not in LAYERS or "/" not in target:
        return None  # the standard library or the system
    dst = place_of(target)
    parts = target.split("/")
    if first == "engine" and len(parts) > 3 and parts[2] == "internal" and src_place != dst:
        return f"{src_place} may not include {target}: internal/ belongs to {dst} alone"
    src_layer = src_place.split("/")[0]
    if src_layer != first and first not in MAY_USE[src_layer]:
        return f"{src_layer} may not include {target} ({ARROWS})"
    if src_layer == "engine" and first == "engine" and dst != src_place:
        m, u = src_place.split("/")[1], dst.split("/")[1]
        if m not in modules:
            return f"{src_place} is not in the engine module list of CMakeLists.txt"
        if u not in modules.get(m, set()):
            return f"{src_place} may not include {target}: CMakeLists.txt lets {m} use only " + (
                ", ".join(sorted(modules[m])) or "nothing else")
    if src_layer == "platform" and first == "platform" and dst != src_place:
        b, u = src_place.split("/")[1], dst.split("/")[1]
        if u not in BACKEND_USES.get(b, set()):
            return f"{src_place} may not include {target}: one backend does not use another"
    return None


def check_tree(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        direct = module_lists(f.read())
    modules = engine_modules(direct)
    src = os.path.join(root, "src")
    problems = []
    cycle = module_cycle(direct)
    if cycle:
        problems.append("CMakeLists.txt:1: the engine modules' uses form a cycle: " + " -> ".join(cycle))
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for fn in sorted(filenames):
            if not fn.endswith((".h", ".hpp", ".cpp", ".cc", ".inl")):
                continue
            path = os.path.join(dirpath, fn)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            place = place_of(rel)
            if place.split("/")[0] not in LAYERS:
                problems.append(f"src/{rel}:1: {place}/ is no layer ({ARROWS})")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    why = check_include(place, rel, m.group(2), modules)
                    if why:
                        problems.append(f"src/{rel}:{n}: {why}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check_tree(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
