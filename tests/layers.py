#!/usr/bin/env python3
"""Usage: layers.py REPOSITORY

Checks that the game's folders depend on one another as they seem to: no function that a header
declares is defined in a folder to the right of that header's, where no include would show the
dependency, and docs/architecture.md counts the includes that point to the right as they are."""

import pathlib
import re
import sys

# From left to right, as the architecture lays them out.
FOLDERS = ["core", "player", "world", "quests", "home", "combat", "ads"]

CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)\b[^;]*$")
# A line at namespace scope that begins a declaration or definition; its first bracket is the
# function's own.
TOP_LEVEL = re.compile(r"^(?!\s|#|//|return\b|using\b|namespace\b|template\b)[^=(;{]*?\b(\w+)\(")
MEMBER = re.compile(r"^(?!\s|#|//|return\b)[^=(;{]*?\b(\w+)::~?\w+\(")
INCLUDE = re.compile(r'^#include "(\w+)/')
COUNT = re.compile(r"^- to `(\w+)` \((\d+)\)", re.MULTILINE)
TOTAL = re.compile(r"(\d+) of their includes point to the right")


def files(src, folder, suffix):
    return sorted((src / folder).rglob("*" + suffix))


def declarations(src, folder):
    """The classes that the folder's headers define, and the functions that they declare alone."""
    classes, functions = set(), set()
    for header in files(src, folder, ".h"):
        for line in header.read_text().splitlines():
            if match := CLASS.match(line):
                classes.add(match.group(1))
            elif (match := TOP_LEVEL.match(line)) and line.rstrip().endswith(");"):
                functions.add(match.group(1))
    return classes, functions


def hidden_dependencies(src):
    found = []
    declared = {folder: declarations(src, folder) for folder in FOLDERS}
    for rank, folder in enumerate(FOLDERS):
        left = [declared[name] for name in FOLDERS[:rank]]
        classes = set().union(*(c for c, _ in left))
        functions = set().union(*(f for _, f in left)) - declared[folder][1]
        for source in files(src, folder, ".cpp"):
            for number, line in enumerate(source.read_text().splitlines(), 1):
                member = MEMBER.match(line)
                function = TOP_LEVEL.match(line)
                if (member and member.group(1) in classes) or (
                    not member and function and function.group(1) in functions
                    and not line.rstrip().endswith(";")
                ):
                    found.append(f"{source.relative_to(src.parent)}:{number}: {line.strip()}")
    return found


def includes_to_the_right(src):
    counts = {}
    for rank, folder in enumerate(FOLDERS):
        for source in files(src, folder, ".cpp"):
            for line in source.read_text().splitlines():
                match = INCLUDE.match(line)
                if match and match.group(1) in FOLDERS[rank + 1:]:
                    counts[match.group(1)] = counts.get(match.group(1), 0) + 1
    return counts


def main():
    repository = pathlib.Path(sys.argv[1])
    failures = [
        "defined to the right of its declaration, where no include shows it: " + place
        for place in hidden_dependencies(repository / "src")
    ]
    counts = includes_to_the_right(repository / "src")
    doc = (repository / "docs" / "architecture.md").read_text()
    told = {folder: int(count) for folder, count in COUNT.findall(doc)}
    if told != counts:
        failures.append(f"docs/architecture.md counts the includes to the right as {told}, "
                        f"the sources have {counts}")
    total = TOTAL.search(doc)
    if not total or int(total.group(1)) != sum(counts.values()):
        failures.append(f"docs/architecture.md does not give their sum, {sum(counts.values())}")
    print("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
