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


def sky_images():
    plain, dense = sky.skies()
    for prefix, stars in (("sky", plain), ("stars", dense)):
        for face, name in enumerate(FACE_NAMES):
            rgb = encode.to_bytes(sky.render_face(face, stars))
            yield f"{prefix}_{name}.jpg", encode.jpeg(rgb, SKY_QUALITY)


def surface_images():
    for name, body, width, height in SURFACES:
        rgb = encode.to_bytes(body(sphere_directions(width, height)))
        yield name, encode.jpeg(rgb, SURFACE_QUALITY)


def sprite_images():
    for name, sample, size, kind in SPRITES:
        yield name, encode.tga(encode.to_bytes(sprites.render(sample, size)), kind)
    yield "ring.tga", encode.tga(encode.to_bytes(ring.render()), encode.TGA_PLAIN)
    for name in LABELS:
        yield f"label_{name.lower()}.tga", encode.tga(encode.to_bytes(labels.render(name)),
                                                      encode.TGA_PLAIN)


def bitmap_images():
    yield "settings_picture.bmp", encode.bitmap(encode.to_bytes(dialog_bitmaps.portrait()),
                                                PALETTE_COLOURS)
    yield "home_page_link.bmp", encode.bitmap(encode.to_bytes(dialog_bitmaps.emblem()))


def all_images():
    """(file name, bytes) of every picture, in a fixed order."""
    yield from sky_images()
    yield from surface_images()
    yield from sprite_images()
    yield from bitmap_images()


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
