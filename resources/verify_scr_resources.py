#!/usr/bin/env python3
"""Reads the resource section of the built orbivane.scr and checks what the program
finds there by id: texts, icon, camera paths, pictures, manifest and version
information.

usage: verify_scr_resources.py ORBIVANE_SCR RESOURCES_DIR IMAGES_DIR
"""
import os
import re
import struct
import sys

import resource_script

RT_BITMAP, RT_STRING, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 2, 6, 14, 16, 24
BITMAP_FILE_HEADER = 14     # a BITMAP resource is its .bmp file without this header
PICTURE_COUNT = 39          # 12 sky faces, 9 surfaces, 6 sprites and the ring, 10 labels, 2 bitmaps

EXPECTED_STRINGS = {
    1: "Orbivane Screensaver",
    2100: "There was an unspecified problem with this screen saver.",
    2101: "Direct3D 8.0 could not be initialized.  Please install the latest version of DirectX.",
    2102: "Could not initialize the screen saver.",
    2103: "Could not create the Direct3D device.",
    2104: "Could not find any compatible Direct3D devices.",
    2105: "No hardware-accelerated Direct3D devices were found.",
    2106: "This screen saver requires functionality that is not available on your "
          "Direct3D hardware accelerator.",
    2107: "This screen saver requires functionality that is not available on your "
          "Direct3D hardware accelerator with the current desktop display settings.",
    2108: "Could not load required media.",
    2109: "Could not reset the Direct3D device.",
    2110: "Not enough memory.",
    2111: "Not enough video memory.",
    2112: "No preview available",
    2210: "The screen saver can use hardware 3D rendering on this monitor.",
    2211: "The screen saver can use software 3D rendering on this monitor.",
    2212: "The screen saver cannot be displayed on this monitor.",
}

CAMERA_FILES = {
    170: "quick_travel.cam",
    175: "slow_across.cam",
    176: "space_race.cam",
    177: "fly_and_fly.cam",
    178: "planet_jumping.cam",
}

EXPECTED_VERSION_VALUES = {
    "CompanyName": "Vantorel",
    "ProductName": "Orbivane",
    "FileDescription": "Orbivane Screensaver",
}


class PeImage:
    """The resources of a PE file: {(type, name): data}, types and names int or str."""

    def __init__(self, data):
        self.data = data
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        section_count, optional_size = struct.unpack_from("<2xH12xH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (112 if magic == 0x20B else 96)
        resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        table = optional + optional_size
        # (size, virtual address, file offset) of every section.
        self.sections = []
        for index in range(section_count):
            virtual_size, address, raw_size, raw = struct.unpack_from(
                "<8xIIII", data, table + 40 * index)
            self.sections.append((max(virtual_size, raw_size), address, raw))
        self.resources = {}
        if resource_rva:
            self.base = self._offset(resource_rva)
            self._walk(0, ())

    def _offset(self, rva):
        for size, address, raw in self.sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError("address outside every section")

    def _name(self, entry_name):
        if not entry_name & 0x80000000:
            return entry_name
        at = self.base + (entry_name & 0x7FFFFFFF)
        length = struct.unpack_from("<H", self.data, at)[0]
        return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")

    def _walk(self, directory, path):
        at = self.base + directory
        named, numbered = struct.unpack_from("<12xHH", self.data, at)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, at + 16 + 8 * index)
            key = path + (self._name(name),)
            if target & 0x80000000:
                self._walk(target & 0x7FFFFFFF, key)
            else:
                rva, size = struct.unpack_from("<II", self.data, self.base + target)
                start = self._offset(rva)
                # The language level is dropped: the program asks for none.
                self.resources[key[:2]] = self.data[start:start + size]


def string_table(resources):
    strings = {}
    for (kind, block), data in resources.items():
        if kind != RT_STRING:
            continue
        at = 0
        for index in range(16):
            length = struct.unpack_from("<H", data, at)[0]
            text = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            at += 2 + 2 * length
            if length:
                strings[(block - 1) * 16 + index] = text
    return strings


def check_strings(resources, problems):
    strings = string_table(resources)
    for number, text in EXPECTED_STRINGS.items():
        if strings.get(number) != text:
            problems.append(f"string {number}: {strings.get(number)!r}, expected {text!r}")


def check_icon(resources, problems):
    group = resources.get((RT_GROUP_ICON, 101))
    if group is None:
        problems.append("no icon group 101")
        return
    count = struct.unpack_from("<4xH", group, 0)[0]
    sizes = {group[6 + 14 * i] or 256 for i in range(count)}
    if not {16, 32, 48} <= sizes:
        problems.append(f"icon 101 has sizes {sorted(sizes)}, needs 16, 32 and 48")


def check_camera_paths(resources, camera_dir, problems):
    for number, name in CAMERA_FILES.items():
        with open(os.path.join(camera_dir, name), "rb") as source:
            expected = source.read()
        if resources.get(("CAM", number)) != expected:
            problems.append(f"CAM {number} does not hold {name}")


def check_pictures(resources, resources_dir, images_dir, problems):
    """Every picture of images.rc is in the binary under its id, byte for byte."""
    pictures = resource_script.image_resources(resources_dir)
    if len(pictures) != PICTURE_COUNT:
        problems.append(f"images.rc lists {len(pictures)} pictures, expected {PICTURE_COUNT}")
    for (kind, number), name in pictures.items():
        with open(os.path.join(images_dir, name), "rb") as source:
            expected = source.read()
        if kind == "BITMAP":
            found, expected = resources.get((RT_BITMAP, number)), expected[BITMAP_FILE_HEADER:]
        else:
            found = resources.get((kind, number))
        if found != expected:
            problems.append(f"{kind} {number} does not hold {name}")


def check_manifest(resources, problems):
    manifest = resources.get((RT_MANIFEST, 1), b"").decode("utf-8", "replace")
    for needed in ('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"',
                   "<dpiAware", ">true</dpiAware>", ">PerMonitorV2</dpiAwareness>"):
        if needed not in re.sub(r"\s+", " ", manifest):
            problems.append(f"manifest 1 lacks {needed}")


def check_version(resources, problems):
    text = resources.get((RT_VERSION, 1), b"").decode("utf-16-le", "replace")
    for key, value in EXPECTED_VERSION_VALUES.items():
        if not re.search(re.escape(key) + "\0+" + re.escape(value) + "\0", text):
            problems.append(f"version information lacks {key} = {value}")


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    with open(argv[1], "rb") as scr:
        resources = PeImage(scr.read()).resources
    problems = []
    check_strings(resources, problems)
    check_icon(resources, problems)
    check_camera_paths(resources, os.path.join(argv[2], "camera"), problems)
    check_pictures(resources, argv[2], argv[3], problems)
    check_manifest(resources, problems)
    check_version(resources, problems)
    return resource_script.report(problems, "resource", argv[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
