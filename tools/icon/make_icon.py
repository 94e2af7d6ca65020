#!/usr/bin/env python3
"""Draws the program icon, a ringed planet on dark blue, and writes it as a .ico.

Pure Python and deterministic: the same sizes always give the same bytes, so the
icon is made by the build instead of being kept as a binary file.
"""
import argparse
import math
import struct

SIZES = (16, 24, 32, 48, 64)
SUPERSAMPLE = 4

SKY_CENTRE = (24, 44, 110)
SKY_EDGE = (6, 12, 42)
PLANET = (236, 168, 72)
RING = (200, 214, 240)
STARS = ((-0.62, -0.58, 0.05), (0.58, -0.70, 0.04), (0.70, 0.55, 0.035), (-0.45, 0.68, 0.03))

CORNER_RADIUS = 0.28
PLANET_RADIUS = 0.42
RING_TILT = math.radians(-22)
RING_SEMI_AXES = (0.92, 0.30)
RING_BAND = (0.74, 1.0)
LIGHT = (-0.5, -0.6, 0.62)


def inside_rounded_square(x, y):
    qx = max(abs(x) - (1 - CORNER_RADIUS), 0.0)
    qy = max(abs(y) - (1 - CORNER_RADIUS), 0.0)
    return qx * qx + qy * qy <= CORNER_RADIUS * CORNER_RADIUS


def sky(x, y):
    t = min(math.hypot(x, y) / math.sqrt(2), 1.0)
    colour = tuple(c + (e - c) * t for c, e in zip(SKY_CENTRE, SKY_EDGE))
    for sx, sy, radius in STARS:
        if math.hypot(x - sx, y - sy) <= radius:
            return (255.0, 255.0, 240.0)
    return colour


def ring_at(x, y):
    """Returns (on_ring, in_front) for a point; the near half passes in front."""
    c, s = math.cos(RING_TILT), math.sin(RING_TILT)
    rx, ry = c * x + s * y, -s * x + c * y
    reach = math.hypot(rx / RING_SEMI_AXES[0], ry / RING_SEMI_AXES[1])
    return RING_BAND[0] <= reach <= RING_BAND[1], ry > 0


def planet_at(x, y):
    d2 = (x * x + y * y) / (PLANET_RADIUS * PLANET_RADIUS)
    if d2 > 1:
        return None
    normal = (x / PLANET_RADIUS, y / PLANET_RADIUS, math.sqrt(1 - d2))
    length = math.sqrt(sum(v * v for v in LIGHT))
    lit = max(sum(n * l for n, l in zip(normal, LIGHT)) / length, 0.0)
    shade = 0.25 + 0.75 * lit
    return tuple(c * shade for c in PLANET)


def sample(x, y):
    """Colour (r, g, b, a) of the icon at a point of the square [-1, 1] x [-1, 1]."""
    if not inside_rounded_square(x, y):
        return (0.0, 0.0, 0.0, 0.0)
    on_ring, in_front = ring_at(x, y)
    planet = planet_at(x, y)
    if on_ring and (in_front or planet is None):
        return RING + (255.0,)
    if planet is not None:
        return planet + (255.0,)
    return sky(x, y) + (255.0,)


def render(size):
    """Rows of (r, g, b, a) byte tuples, top row first."""
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    x = ((px + (sx + 0.5) / n) / size) * 2 - 1
                    y = ((py + (sy + 0.5) / n) / size) * 2 - 1
                    r, g, b, a = sample(x, y)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3] / (n * n)
            if total[3] > 0:
                colour = tuple(round(channel / total[3]) for channel in total[:3])
            else:
                colour = (0, 0, 0)
            row.append(colour + (round(alpha),))
        rows.append(row)
    return rows


def dib(size, rows):
    """A 32-bit icon image: header, colour rows bottom-up, then the 1-bit mask."""
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         size * size * 4 + mask_stride * size, 0, 0, 0, 0)
    colours = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for px, (r, g, b, a) in enumerate(row):
            colours += bytes((b, g, r, a))
            if a == 0:
                bits[px // 8] |= 0x80 >> (px % 8)
        mask += bits
    return header + bytes(colours) + bytes(mask)


def icon_file(sizes):
    images = [dib(size, render(size)) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="path of the .ico to write")
    args = parser.parse_args()
    with open(args.output, "wb") as out:
        out.write(icon_file(SIZES))


if __name__ == "__main__":
    main()
