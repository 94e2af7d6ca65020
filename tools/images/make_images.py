#!/usr/bin/env python3
"""Makes every picture built into orbivane.scr: the sky faces, the planet surfaces,
the glows, flares, dust, ring and name labels (resource type "DDS") and the two
dialog bitmaps.

Deterministic: every random choice comes from a fixed seed and every encoder is a
pure function of its pixels, so each run writes byte-identical files and the build
can make them instead of keeping binary files.

usage: make_images.py OUTPUT_DIR [--contact-sheet PNG]
"""
import argparse
import os
from concurrent.futures import ProcessPoolExecutor
from functools import partial

import dialog_bitmaps
import encode
import labels
import ring
import sky
import sprites
import surfaces_giants
import surfaces_rocky
from geometry import FACE_NAMES, sphere_directions

SKY_QUALITY = 90          # lower loses the faintest stars
SURFACE_QUALITY = 88
PALETTE_COLOURS = 256

SURFACES = (  # (file, body, width, height)
    ("surface_pluto.jpg", surfaces_rocky.pluto, 512, 256),
    ("surface_neptune.jpg", surfaces_giants.neptune, 512, 256),
    ("surface_uranus.jpg", surfaces_giants.uranus, 512, 256),
    ("surface_saturn.jpg", surfaces_giants.saturn, 512, 256),
    ("surface_jupiter.jpg", surfaces_giants.jupiter, 512, 256),
    ("surface_mars.jpg", surfaces_rocky.mars, 512, 256),
    ("surface_earth.jpg", surfaces_rocky.earth, 512, 256),
    ("surface_venus.jpg", surfaces_rocky.venus, 512, 256),
    ("surface_mercury.jpg", surfaces_rocky.mercury, 512, 512),
)
SPRITES = (  # (file, sample, size, TGA type)
    ("planet_glow.tga", sprites.planet_glow, 128, encode.TGA_PLAIN),
    ("sun_glow.tga", sprites.sun_glow, 512, encode.TGA_RLE),
    ("flare_circle.tga", sprites.flare_circle, 128, encode.TGA_RLE),
    ("flare_burst.tga", sprites.flare_burst, 512, encode.TGA_RLE),
    ("dust.tga", sprites.dust, 128, encode.TGA_PLAIN),
)
LABELS = ("Sun", "Pluto", "Neptune", "Uranus", "Saturn",
          "Jupiter", "Mars", "Earth", "Venus", "Mercury")


def sky_face(dense, face):
    stars = sky.skies()[dense]
    return encode.jpeg(encode.to_bytes(sky.render_face(face, stars)), SKY_QUALITY)


def surface(body, width, height):
    return encode.jpeg(encode.to_bytes(body(sphere_directions(width, height))), SURFACE_QUALITY)


def sprite(sample, size, kind):
    return encode.tga(encode.to_bytes(sprites.render(sample, size)), kind)


def ring_texture():
    return encode.tga(encode.to_bytes(ring.render()), encode.TGA_PLAIN)


def label(name):
    return encode.tga(encode.to_bytes(labels.render(name)), encode.TGA_PLAIN)


def portrait():
    return encode.bitmap(encode.to_bytes(dialog_bitmaps.portrait()), PALETTE_COLOURS)


def emblem():
    return encode.bitmap(encode.to_bytes(dialog_bitmaps.emblem()))


def jobs():
    """(file name, job) of every picture; a job is a call without arguments."""
    for dense, prefix in ((0, "sky"), (1, "stars")):
        for face, name in enumerate(FACE_NAMES):
            yield f"{prefix}_{name}.jpg", partial(sky_face, dense, face)
    for name, body, width, height in SURFACES:
        yield name, partial(surface, body, width, height)
    for name, sample, size, kind in SPRITES:
        yield name, partial(sprite, sample, size, kind)
    yield "ring.tga", ring_texture
    for name in LABELS:
        yield f"label_{name.lower()}.tga", partial(label, name)
    yield "settings_picture.bmp", portrait
    yield "home_page_link.bmp", emblem


def _run(job):
    return job()


def all_images():
    """(file name, bytes) of every picture, drawn side by side on every core; each
    picture depends on nothing but its own job, so the order of work changes nothing."""
    names, work = zip(*jobs())
    with ProcessPoolExecutor() as pool:
        return list(zip(names, pool.map(_run, work)))


def write_if_changed(path, data):
    """Leaves an unchanged file alone, so its time stamp rebuilds nothing."""
    if os.path.exists(path):
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    with open(path, "wb") as out:
        out.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("output_dir", help="directory to write the pictures into")
    parser.add_argument("--contact-sheet", metavar="PNG",
                        help="also draw every picture on one page, for people to look at")
    args = parser.parse_args()
    os.makedirs(args.output_dir, exist_ok=True)
    for name, data in all_images():
        write_if_changed(os.path.join(args.output_dir, name), data)
    if args.contact_sheet:
        import contact_sheet
        contact_sheet.write(args.output_dir, args.contact_sheet)


if __name__ == "__main__":
    main()
