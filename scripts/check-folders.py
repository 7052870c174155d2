#!/usr/bin/env python3
"""Fails when two folders of the code include each other, directly or round a longer circle.

Each quoted include is found from the including file's folder or from the include paths of the build, and draws an
edge from the including file's folder to the included file's folder. A folder may include its own files freely; what
may not happen is that a folder reaches, by its includes, a folder that reaches it back.
"""

import re
import sys
from pathlib import Path

# The include paths that the build gives, in its order.
SEARCH = ["Classes", "platform", "desktop", "baker", "player", "tests"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def resolve(source: Path, name: str, top: Path):
    for folder in [source.parent] + [top / s for s in SEARCH]:
        candidate = (folder / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def folder_edges(top: Path):
    edges = {}
    # Every folder of the project but the builds' and the hidden ones.
    roots = [p for p in top.iterdir() if p.is_dir() and p.name != "build" and not p.name.startswith(".")]
    for root in roots:
        for source in root.rglob("*"):
            if source.suffix not in (".cpp", ".h"):
                continue
            here = source.parent.resolve().relative_to(top)
            for name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                found = resolve(source.resolve(), name, top)
                if found is None:
                    continue
                there = found.parent.relative_to(top)
                if there != here:
                    edges.setdefault(here, {}).setdefault(there, (source.relative_to(top), name))
    return edges


def find_circles(edges):
    """The strongly connected groups of more than one folder, by Tarjan's method."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in edges.get(node, {}):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in list(edges):
        if node not in index:
            visit(node)
    return groups


def main():
    top = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent).resolve()
    edges = folder_edges(top)
    groups = find_circles(edges)
    for group in groups:
        print("These folders include each other:")
        members = set(group)
        for folder in group:
            for there, (source, name) in sorted(edges.get(folder, {}).items()):
                if there in members:
                    print(f"  {folder} -> {there}: {source} includes \"{name}\"")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main())
