"""Prints what a viewer sees of a flight, moment by moment: the bodies on a
1024 x 768 screen with their disc radius in pixels, and whether each readable
name is whole. For choosing the pinned moments of the picture tests.

Usage: what_is_seen.py <cam file> <time factor> <from s> <to s> [step s]
Seconds are the saver's, after the factor (1.25 at the first-run speed).
A body is listed when its centre is on screen and its disc is 2 px or more:
  name(x,y r=radius) and a "name cut" mark when its readable name crosses an edge.
"""

import math
import sys

sys.dont_write_bytecode = True

from flight_plans import (EARTH, JUPITER, MARS, MERCURY, NEPTUNE, PLUTO, RADIUS, SATURN, SUN,
                          URANUS, VENUS)
from tune_path import hermite, read_keys

# name, position, radius, glow size: the catalogue's bodies.
BODIES = [(name, position, RADIUS[position], glow) for name, position, glow in (
    ("Sun", SUN, 200), ("Pluto", PLUTO, 0.261), ("Neptune", NEPTUNE, 5.4708),
    ("Uranus", URANUS, 5.6942), ("Saturn", SATURN, 12.474), ("Jupiter", JUPITER, 15.694),
    ("Mars", MARS, 0.7526), ("Earth", EARTH, 1.43), ("Venus", VENUS, 1.3585),
    ("Mercury", MERCURY, 0.532))]
WIDTH, HEIGHT = 1024, 768
READABLE = 8  # pixels of label height


def camera_at(keys, path_time):
    for k in range(len(keys) - 1):
        t0, t1 = keys[k][0], keys[k + 1][0]
        if t0 <= path_time <= t1:
            s = (path_time - t0) / (t1 - t0)
            eye, _ = hermite(keys[k][1], keys[k][2], keys[k + 1][1], keys[k + 1][2], s)
            look, _ = hermite(keys[k][3], keys[k][4], keys[k + 1][3], keys[k + 1][4], s)
            return eye, look
    return None


def normalised(v):
    n = math.sqrt(sum(c * c for c in v))
    return [c / n for c in v]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def seen(eye, look):
    forward = normalised([l - e for l, e in zip(look, eye)])
    right = normalised(cross([0, 1, 0], forward))
    up = cross(forward, right)
    out = []
    for name, centre, radius, glow in BODIES:
        d = [c - e for c, e in zip(centre, eye)]
        z = dot(d, forward)
        if z <= 0.05:
            continue
        x = WIDTH / 2 + HEIGHT * dot(d, right) / z
        y = HEIGHT / 2 - HEIGHT * dot(d, up) / z
        r = HEIGHT * radius / z
        lift = glow / 3 if name == "Sun" else 1.25 * glow
        label_y = HEIGHT / 2 - HEIGHT * (dot(d, up) + lift * up[1]) / z
        label_x = WIDTH / 2 + HEIGHT * (dot(d, right) + lift * right[1]) / z
        half_w, half_h = 2 * r, r / 2
        label_on = (label_x + half_w > 0 and label_x - half_w < WIDTH and
                    label_y + half_h > 0 and label_y - half_h < HEIGHT)
        label_whole = (label_x - half_w >= 0 and label_x + half_w <= WIDTH and
                       label_y - half_h >= 0 and label_y + half_h <= HEIGHT)
        cut = 2 * half_h >= READABLE and label_on and not label_whole
        if 0 <= x <= WIDTH and 0 <= y <= HEIGHT and r >= 2:
            out.append("%s(%d,%d r=%.0f)%s" % (name, x, y, r, " name cut" if cut else ""))
        elif cut:
            out.append("%s's name cut" % name)
    return out


def main():
    cam, factor = sys.argv[1], float(sys.argv[2])
    start, end = float(sys.argv[3]), float(sys.argv[4])
    step = float(sys.argv[5]) if len(sys.argv) > 5 else 1.0
    with open(cam, newline="") as f:
        keys, _, _ = read_keys(f.read())
    t = start
    while t <= end + 1e-9:
        camera = camera_at(keys, t / factor)
        if camera:
            print("%7.1f  %s" % (t, "  ".join(seen(*camera)) or "-"))
        t += step


if __name__ == "__main__":
    main()
