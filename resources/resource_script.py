"""Shared by the resource checkers: which file each picture resource is built from
(the numbers from resource_ids.h, the entries from images.rc), and how a checker
reports what it found."""
import os
import re

ENTRY = re.compile(r'^\s*(\w+)\s+(DDS|BITMAP)\s+"([^"]+)"', re.MULTILINE)
DEFINE = re.compile(r"^#define\s+(\w+)\s+(\d+)", re.MULTILINE)


def resource_ids(resources_dir):
    """{name: number} of every id resource_ids.h defines."""
    with open(os.path.join(resources_dir, "resource_ids.h")) as header:
        return {name: int(value) for name, value in DEFINE.findall(header.read())}


def image_resources(resources_dir):
    """{(type, id): file name} of every picture in images.rc."""
    ids = resource_ids(resources_dir)
    with open(os.path.join(resources_dir, "images.rc")) as script:
        entries = ENTRY.findall(script.read())
    return {(kind, ids.get(name, name)): file for name, kind, file in entries}


def report(problems, kind, checked):
    """Prints the problems and a count line; the exit code of the checker."""
    for problem in problems:
        print(problem)
    print(f"{len(problems)} {kind} problems in {checked}")
    return 1 if problems else 0
