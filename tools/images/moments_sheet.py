#!/usr/bin/env python3
"""Tiles pictures of moments of the five flights into one labelled contact sheet:
one row per flight, its moments left to right in time.

usage: moments_sheet.py OUT_PNG MOMENTS
MOMENTS has one line per picture: flight number (0 to 4), seconds, picture path.
"""
import sys

from PIL import Image, ImageDraw, ImageFont

FLIGHTS = ("quick travelling through solar system", "slowly across the system", "space race",
           "fly and fly and fly", "planet jumping")
TILE = (320, 240)
MARGIN = 12
CAPTION = 18
BACKGROUND = (40, 42, 48)
TEXT = (220, 224, 232)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def read_moments(path):
    """{flight: [(seconds, picture path)]}, each flight's moments in time order."""
    rows = {}
    with open(path) as moments:
        for line in moments:
            flight, seconds, picture = line.split(maxsplit=2)
            rows.setdefault(int(flight), []).append((float(seconds), picture.strip()))
    return {flight: sorted(moments) for flight, moments in sorted(rows.items())}


def tile(sheet, draw, font, picture, seconds, x, y):
    image = Image.open(picture).convert("RGB")
    image.thumbnail(TILE, Image.LANCZOS)
    sheet.paste(image, (x, y))
    draw.text((x, y + TILE[1] + 2), f"{seconds:.1f} s", fill=TEXT, font=font)


def write(out, rows):
    columns = max(len(moments) for moments in rows.values())
    row_height = CAPTION + TILE[1] + CAPTION + MARGIN
    size = (MARGIN + columns * (TILE[0] + MARGIN), MARGIN + len(rows) * row_height)
    sheet = Image.new("RGB", size, BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 13)
    for row, (flight, moments) in enumerate(rows.items()):
        y = MARGIN + row * row_height
        draw.text((MARGIN, y), f'{flight}: "{FLIGHTS[flight]}"', fill=TEXT, font=font)
        for column, (seconds, picture) in enumerate(moments):
            tile(sheet, draw, font, picture, seconds, MARGIN + column * (TILE[0] + MARGIN),
                 y + CAPTION)
    sheet.save(out, quality=90, optimize=True)  # a JPEG keeps the sheet small


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    write(argv[1], read_moments(argv[2]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
