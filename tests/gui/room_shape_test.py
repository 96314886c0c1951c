#!/usr/bin/env python3
"""The shape of the rooms: no circle of files, no circle of rooms, and a short chain of links.

  room_shape_test.py circles SOURCE_DIR LINKS_FILE
  room_shape_test.py chain LINKS_FILE LONGEST

A file's room is its folder under gui/, or its top folder (riddle/, app/ ...). Files are taken in
units, a header with its sources (foo.h, foo.cpp): a unit that includes another unit's header
leans on it. "circles" fails on any circle of units, within a room or across rooms, but for the
pairs listed below, and on any circle of rooms, by their includes or by their links.

"chain" fails when the longest chain of links from app/ down to riddle/, counted in rooms with
both ends, is longer than LONGEST.

LINKS_FILE is written by the build (tests/CMakeLists.txt), one target a line:
  TARGET ROOM LINKED;LINKED;...
where ROOM is "-" for a bundle that only passes its links on (vexorad_gui); a link to a target
of the game that has no line is a fault of the table, reported as such.
"""

import os
import re
import sys

# Circles that are meant. The score grid installs its screen-reader view in Qt's accessibility
# and tells it of changed cells, and that view reads the grid's cells: each needs the other.
ALLOWED_CIRCLES = [
    {"gui/widgets/string_grid", "gui/widgets/string_grid_accessible"},
]

# The folders whose files are rooms' files; under gui/, each folder is a room of its own.
TOP_ROOMS = ("app", "riddle", "words")
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:gui/[^/"]+|' + "|".join(TOP_ROOMS) + r')/[^"]+)"')
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")


def room_of(path):
    """The room of a file given relative to the source folder, as gui/ROOM or a top folder."""
    parts = path.split("/")
    if parts[0] == "gui" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def unit_of(path):
    """The unit of a file: its path without the extension."""
    return SOURCE.sub("", path)


def read_includes(source_dir):
    """Every rooms' file's includes of rooms' files: {unit: {included unit, ...}}."""
    leans = {}
    folders = [os.path.join("gui", d) for d in sorted(os.listdir(os.path.join(source_dir, "gui")))
               if os.path.isdir(os.path.join(source_dir, "gui", d))]
    folders += [d for d in TOP_ROOMS if os.path.isdir(os.path.join(source_dir, d))]
    for folder in folders:
        for root, _, files in os.walk(os.path.join(source_dir, folder)):
            for name in sorted(files):
                if not SOURCE.search(name):
                    continue
                full = os.path.join(root, name)
                unit = unit_of(os.path.relpath(full, source_dir).replace(os.sep, "/"))
                targets = leans.setdefault(unit, set())
                with open(full, encoding="utf-8") as text:
                    for line in text:
                        found = INCLUDE.match(line)
                        if found and unit_of(found.group(1)) != unit:
                            targets.add(unit_of(found.group(1)))
    return leans


def circles(graph):
    """The strongly connected parts of `graph` ({node: {node, ...}}) with more than one node,
    each as a sorted list, found by Tarjan's algorithm without recursion."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    nodes = set(graph) | {n for targets in graph.values() for n in targets}
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for next_node in successors:
                if next_node not in index:
                    index[next_node] = low[next_node] = counter
                    counter += 1
                    stack.append(next_node)
                    on_stack.add(next_node)
                    work.append((next_node, iter(sorted(graph.get(next_node, ())))))
                    advanced = True
                    break
                if next_node in on_stack:
                    low[node] = min(low[node], index[next_node])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found.append(sorted(part))
    return sorted(found)


def read_links(path):
    """The rooms' links from the build's table: {room: {linked room, ...}}."""
    rows = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            fields = line.split(None, 2)
            if len(fields) < 2:
                continue
            target, room = fields[0], fields[1]
            linked = fields[2].strip().split(";") if len(fields) > 2 else []
            rows[target] = (room, [item for item in linked if item])
    faults = []

    def rooms_linked(target, seen):
        """The rooms that `target` links, through bundles."""
        found = set()
        for item in rows[target][1]:
            if item in rows:
                if rows[item][0] == "-":
                    if item not in seen:
                        found |= rooms_linked(item, seen | {item})
                else:
                    found.add(rows[item][0])
            elif re.fullmatch(r"vexorad[-_][\w-]*", item):
                faults.append(f"{target} links {item}, which the table of rooms does not know")
        return found

    links = {}
    for target, (room, _) in rows.items():
        if room != "-":
            links.setdefault(room, set()).update(rooms_linked(target, {target}) - {room})
    return links, faults


def longest_chain(links, top, bottom):
    """The longest chain of links from `top` down to `bottom`, as a list of rooms; the links
    have no circle."""
    best = {}

    def down(room):
        if room == bottom:
            return [bottom]
        if room not in best:
            chains = [down(linked) for linked in links.get(room, ())]
            chains = [chain for chain in chains if chain]
            best[room] = [room] + max(chains, key=len) if chains else []
        return best[room]

    return down(top)


def check_circles(source_dir, links_file):
    faults = []
    leans = read_includes(source_dir)
    for part in circles(leans):
        if set(part) not in ALLOWED_CIRCLES:
            faults.append("a circle of files among " + ", ".join(part))
    by_room = {}
    for unit, targets in leans.items():
        by_room.setdefault(room_of(unit), set()).update(
            room_of(t) for t in targets if room_of(t) != room_of(unit))
    for part in circles(by_room):
        faults.append("a circle of rooms by their includes, among " + ", ".join(part))
    links, link_faults = read_links(links_file)
    faults += link_faults
    for part in circles(links):
        faults.append("a circle of rooms by their links, among " + ", ".join(part))
    for allowed in ALLOWED_CIRCLES:
        if not any(set(part) == allowed for part in circles(leans)):
            faults.append("the allowed circle of " + ", ".join(sorted(allowed)) +
                          " is gone: take it off the list")
    return faults, f"{len(leans)} units in {len(by_room)} rooms"


def check_chain(links_file, longest):
    links, faults = read_links(links_file)
    if faults:
        return faults, ""
    if circles(links):
        return ["the rooms' links go in a circle; the test of circles names it"], ""
    chain = longest_chain(links, "app", "riddle")
    if not chain:
        return ["app/ does not reach riddle/ through the links"], ""
    said = " -> ".join(chain) + f" ({len(chain)} rooms)"
    if len(chain) > longest:
        return [f"the longest chain of links is longer than {longest} rooms: {said}"], ""
    return [], "the longest chain: " + said


def main(argv):
    if len(argv) == 4 and argv[1] == "circles":
        faults, said = check_circles(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "chain":
        faults, said = check_chain(argv[2], int(argv[3]))
    else:
        print("\n".join(__doc__.strip().splitlines()[2:4]), file=sys.stderr)
        return 2
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print(said)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
