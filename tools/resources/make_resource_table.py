"""Writes the native hack's embedded resources: the pictures ("DDS") and camera
paths ("CAM") that resources/orbivane.rc builds into orbivane.scr, under the same
ids, and its string table. Reads the resource scripts themselves, so the ids stay
in one place; the output depends only on its inputs.

    make_resource_table.py RESOURCES_DIR IMAGES_DIR OUT.S OUT.cpp
"""
import os
import re
import sys

# The resource checkers' reader of resource_ids.h.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "resources"))
import resource_script  # noqa: E402

ENTRY = re.compile(r'^\s*(\w+)\s+(DDS|CAM)\s+"([^"]+)"', re.MULTILINE)
STRING_TABLE = re.compile(r"^STRINGTABLE\s*\nBEGIN\n(.*?)^END", re.MULTILINE | re.DOTALL)
STRING = re.compile(r'^\s*(\w+)\s+"((?:[^"]|"")*)"\s*$', re.MULTILINE)


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def id_number(name, ids):
    return int(name) if name.isdigit() else ids[name]


def resource_entries(resources_dir, images_dir):
    """[(type, id, absolute file)] of every picture and camera path, by id."""
    ids = resource_script.resource_ids(resources_dir)
    entries = []
    for script, base in (("images.rc", images_dir), ("orbivane.rc", resources_dir)):
        for name, kind, file in ENTRY.findall(read(os.path.join(resources_dir, script))):
            entries.append((kind, id_number(name, ids), os.path.abspath(os.path.join(base, file))))
    return sorted(entries, key=lambda entry: (entry[0], entry[1]))


def string_entries(resources_dir):
    """[(id, text)] of the string table."""
    table = STRING_TABLE.search(read(os.path.join(resources_dir, "orbivane.rc")))
    if not table:
        raise SystemExit("orbivane.rc has no STRINGTABLE")
    ids = resource_script.resource_ids(resources_dir)
    return [(id_number(name, ids), text.replace('""', '"'))
            for name, text in STRING.findall(table.group(1))]


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def assembly(entries):
    lines = ['    .section .rodata']
    for index, (_, _, path) in enumerate(entries):
        if '"' in path or "\\" in path:
            raise SystemExit(f"cannot embed a path with quotes or backslashes: {path}")
        lines += [f"    .balign 16", f"    .globl orbivane_resource_{index}",
                  f"    .globl orbivane_resource_{index}_end",
                  f"orbivane_resource_{index}:", f'    .incbin "{path}"',
                  f"orbivane_resource_{index}_end:"]
    lines.append('    .section .note.GNU-stack,"",@progbits')
    return "\n".join(lines) + "\n"


def table(entries, strings):
    lines = ["// Written by tools/resources/make_resource_table.py.",
             '#include "platform/linux/embedded_resources.h"', "", 'extern "C" {']
    for index in range(len(entries)):
        lines.append(f"extern const std::uint8_t orbivane_resource_{index}[], "
                     f"orbivane_resource_{index}_end[];")
    lines += ["}", "", "namespace {", "const EmbeddedResource resources[] = {"]
    for index, (kind, number, _) in enumerate(entries):
        lines.append(f'    {{"{kind}", {number}, orbivane_resource_{index}, '
                     f"orbivane_resource_{index}_end}},")
    lines += ["};", "const EmbeddedString strings[] = {"]
    for number, text in strings:
        lines.append(f"    {{{number}, {c_string(text)}}},")
    lines += ["};", "}  // namespace", "",
              "EmbeddedTable<EmbeddedResource> embeddedResources() {",
              "    return {resources, sizeof resources / sizeof resources[0]};", "}", "",
              "EmbeddedTable<EmbeddedString> embeddedStrings() {",
              "    return {strings, sizeof strings / sizeof strings[0]};", "}"]
    return "\n".join(lines) + "\n"


def write_if_changed(path, text):
    if os.path.exists(path) and read(path) == text:
        return
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main(argv):
    if len(argv) != 5:
        raise SystemExit(__doc__)
    resources_dir, images_dir, assembly_path, table_path = argv[1:]
    entries = resource_entries(resources_dir, images_dir)
    write_if_changed(assembly_path, assembly(entries))
    write_if_changed(table_path, table(entries, string_entries(resources_dir)))


if __name__ == "__main__":
    main(sys.argv)
