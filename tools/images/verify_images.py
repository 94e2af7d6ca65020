#!/usr/bin/env python3
"""Checks the pictures the build made for orbivane.scr: every id the program loads is
there with its size and format, sprites and labels fade to nothing before their
border, the sky faces meet without a seam along all twelve cube edges, the planet
maps close at the wrap and at the poles, and each image shows the body its id names.

usage: verify_images.py IMAGES_DIR RESOURCES_DIR
"""
import os
import sys

import numpy as np

import image_formats
from image_checks import check_body, check_label, check_ring, check_ring_over_saturn, check_sprite
from sky_checks import check_sky

# The reader of images.rc is shared with the checker of the built .scr.
RESOURCES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
sys.path.insert(0, RESOURCES_DIR)
import resource_script  # noqa: E402

SKY = {112: "+X", 111: "-X", 113: "+Y", 109: "-Y", 110: "+Z", 108: "-Z"}
STARS = {159: "+X", 158: "-X", 154: "+Y", 156: "-Y", 157: "+Z", 155: "-Z"}
SURFACES = {135: ("Pluto", 256), 138: ("Neptune", 256), 144: ("Uranus", 256),
            145: ("Saturn", 256), 146: ("Jupiter", 256), 147: ("Mars", 256),
            148: ("Earth", 256), 149: ("Venus", 256), 150: ("Mercury", 512)}
SPRITES = {137: ("planet glow", 2, 128), 141: ("Sun glow", 10, 512),
           142: ("flare circle", 10, 128), 143: ("flare burst", 10, 512),
           179: ("dust", 2, 128)}
SATURN = 145
RING = {151: (2, 64)}
# Four times the size the resource table lists (128 x 32): the label is drawn
# 4r x r on screen whatever its image, and a near name needs the texels.
LABEL_SIZE = (512, 128)
LABELS = {201: "Sun", 200: "Pluto", 199: "Neptune", 202: "Uranus", 203: "Saturn",
          196: "Jupiter", 197: "Mars", 195: "Earth", 194: "Venus", 198: "Mercury"}
BITMAPS = {153: (218, 289, 8), 165: (54, 96, None)}


class Pictures:
    """The data of each picture resource: {(type, id): bytes}."""

    def __init__(self, files):
        self.files = files

    @classmethod
    def built(cls, images_dir, resources):
        """The built files that the resource script names."""
        files = {}
        for key, name in resources.items():
            path = os.path.join(images_dir, name)
            if os.path.exists(path):
                with open(path, "rb") as image:
                    files[key] = image.read()
        return cls(files)

    def data(self, kind, number):
        if (kind, number) not in self.files:
            raise ValueError("missing: not in images.rc, or its file was not made")
        return self.files[(kind, number)]


def read_jpeg(pictures, number, size, problems):
    """Decoded pixels of a baseline three-component JPEG of the given size, or None."""
    try:
        data = pictures.data("DDS", number)
        marker, width, height, components = image_formats.jpeg_frame(data)
    except (OSError, ValueError) as error:
        problems.append(f"DDS {number}: {error}")
        return None
    if marker != image_formats.SOF_BASELINE:
        problems.append(f"DDS {number}: frame marker {marker:#x}, not baseline")
    if components != 3:
        problems.append(f"DDS {number}: {components} components, needs 3")
    if (width, height) != size:
        problems.append(f"DDS {number}: {width} x {height}, needs {size[0]} x {size[1]}")
    return image_formats.jpeg_pixels(data)


def read_tga(pictures, number, kind, size, problems):
    try:
        found, rgba = image_formats.tga(pictures.data("DDS", number))
    except (OSError, ValueError) as error:
        problems.append(f"DDS {number}: {error}")
        return None
    if found != kind:
        problems.append(f"DDS {number}: TGA type {found}, needs {kind}")
    if rgba.shape[:2] != (size[1], size[0]):
        problems.append(f"DDS {number}: {rgba.shape[1]} x {rgba.shape[0]}, "
                        f"needs {size[0]} x {size[1]}")
        return None
    return rgba


def check_skies(pictures, problems):
    faces = {}
    for name, ids in (("plain", SKY), ("Stars", STARS)):
        faces[name] = {face: read_jpeg(pictures, number, (512, 512), problems)
                       for number, face in ids.items()}
    if all(image is not None for set_ in faces.values() for image in set_.values()):
        check_sky(faces["plain"], faces["Stars"], problems)


def check_surfaces(pictures, problems):
    for number, (body, height) in SURFACES.items():
        rgb = read_jpeg(pictures, number, (512, height), problems)
        if rgb is not None:
            check_body(f"DDS {number} ({body})", body, rgb, problems)


def check_sprites(pictures, problems):
    for number, (sprite, kind, size) in SPRITES.items():
        rgba = read_tga(pictures, number, kind, (size, size), problems)
        if rgba is not None:
            check_sprite(f"DDS {number} ({sprite})", sprite, rgba, problems)
    for number, (kind, size) in RING.items():
        rgba = read_tga(pictures, number, kind, (size, size), problems)
        if rgba is not None:
            check_ring(f"DDS {number} (ring)", rgba, problems)


def check_ring_crossing_saturn(pictures, problems):
    # A picture that cannot be read is reported by its own check.
    unread = []
    (ring_id, (kind, size)), = RING.items()
    ring = read_tga(pictures, ring_id, kind, (size, size), unread)
    saturn = read_jpeg(pictures, SATURN, (512, SURFACES[SATURN][1]), unread)
    if ring is not None and saturn is not None:
        check_ring_over_saturn(f"DDS {ring_id} (ring)", ring, saturn, problems)


def check_labels(pictures, problems):
    seen = {}
    for number, name in LABELS.items():
        rgba = read_tga(pictures, number, 2, LABEL_SIZE, problems)
        if rgba is None:
            continue
        check_label(f"DDS {number} ({name})", rgba, problems)
        for other, image in seen.items():
            if np.array_equal(image, rgba):
                problems.append(f"DDS {number} ({name}) is the same picture as {other}")
        seen[name] = rgba


def check_bitmaps(pictures, problems):
    for number, (width, height, bits) in BITMAPS.items():
        try:
            found = image_formats.bitmap_header(pictures.data("BITMAP", number))
        except (OSError, ValueError) as error:
            problems.append(f"BITMAP {number}: {error}")
            continue
        if found[:2] != (width, height):
            problems.append(f"BITMAP {number}: {found[0]} x {found[1]}, needs {width} x {height}")
        if bits and (found[2] != bits or not 0 < found[3] <= 256):
            problems.append(f"BITMAP {number}: {found[2]} bits with {found[3]} colours, "
                            f"needs {bits} bits with at most 256")


def check_all(pictures):
    problems = []
    for check in (check_skies, check_surfaces, check_sprites, check_ring_crossing_saturn,
                  check_labels, check_bitmaps):
        check(pictures, problems)
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check_all(Pictures.built(argv[1], resource_script.image_resources(argv[2])))
    return resource_script.report(problems, "picture", argv[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
