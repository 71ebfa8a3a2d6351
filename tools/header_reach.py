#!/usr/bin/env python3
"""How far each header under src/ reaches: the number of the game's non-test objects that depend on it,
read from the build's own dependency log (ninja -t deps). Fails when a state header of the upper layers
or the lifetimes header reaches more objects than its limit, so that a change that chains the records
together again shows at once.

    tools/header_reach.py [BUILD_DIR=build] [--all]

Prints the headers reaching the most objects first (--all: every header), then the limits checked.
Exits 1 when a limit is broken, and 77 (CTest's skip) when the build has no Ninja dependency log to read."""
import os
import subprocess
import sys

# Objects of these folders are tests, benchmarks and fuzz targets, not the game's.
TEST_FOLDERS = ("tests/", "bench/", "fuzz/")
# A state header under these layers reaches at most STATE_LIMIT objects; the lifetimes header at most
# LIFETIMES_LIMIT.
STATE_LAYERS = ("rules", "actors", "playfield", "presentation", "frontend")
STATE_LIMIT = 25
LIFETIMES = "src/core/lifetimes.h"
LIFETIMES_LIMIT = 30
# What the tests take for "skipped": a build made without Ninja, or not yet built, has nothing to count.
NO_DEPS_LOG = 77


def read_deps(build, source_root):
    """Maps each non-test object to the set of headers under src/ it depends on, relative to the root."""
    text = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                          text=True).stdout
    deps, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            obj = line.split(":", 1)[0]
            rel = obj.split("CMakeFiles/", 1)[0]
            current = None if rel.startswith(TEST_FOLDERS) or not obj.endswith(".o") else obj
            if current is not None:
                deps[current] = set()
        elif current is not None:
            path = os.path.realpath(os.path.join(build, line.strip()))
            rel = os.path.relpath(path, source_root)
            if rel.startswith("src/") and rel.endswith(".h"):
                deps[current].add(rel)
    return deps


def is_state_header(header):
    parts = header.split("/")
    return len(parts) == 3 and parts[1] in STATE_LAYERS and parts[2].endswith("_state.h")


def main(argv):
    show_all = "--all" in argv
    args = [a for a in argv if a != "--all"]
    source_root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    build = args[0] if args else os.path.join(source_root, "build")
    if not os.path.isfile(os.path.join(build, ".ninja_deps")):
        print(f"{build} has no Ninja dependency log: build it with -G Ninja first", file=sys.stderr)
        return NO_DEPS_LOG
    deps = read_deps(build, source_root)
    reach = {}
    for headers in deps.values():
        for h in headers:
            reach[h] = reach.get(h, 0) + 1
    ranked = sorted(reach.items(), key=lambda item: (-item[1], item[0]))
    print(f"{len(deps)} non-test objects")
    for header, count in ranked if show_all else ranked[:25]:
        print(f"{count:5d}  {header}")
    if not deps:
        print("no objects in the dependency log: build first", file=sys.stderr)
        return NO_DEPS_LOG
    failures = []
    checked = [(h, STATE_LIMIT) for h in sorted(reach) if is_state_header(h)] + [(LIFETIMES, LIFETIMES_LIMIT)]
    print("limits:")
    for header, limit in checked:
        count = reach.get(header, 0)
        verdict = "ok" if count <= limit else "OVER"
        print(f"{count:5d} / {limit:<3d} {verdict:4s} {header}")
        if count > limit:
            failures.append(header)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
