"""Generates the five camera path texts from the waypoints in path_waypoints.py.

Usage: design_paths.py <output folder>. Deterministic: the same waypoints give the same bytes.
"""

import os
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches

from camera_spline import Curve, Waypoint, add, resolve_passes, sample
from path_text import path_text
from path_waypoints import PATHS

TANGENT_RATIO = 0.85


def key_times(steps):
    times = [0.0]
    for count, step in steps:
        for _ in range(count):
            times.append(times[-1] + step)
    return times


def from_legs(path):
    """A path given as legs: each leg is (runs of key steps, eye item, look-at point),
    the eye item and the look-at point being reached at the end of the leg."""
    start_eye, start_look = path["start"]
    steps, eye, look, time = [], [start_eye], [start_look], 0.0
    for runs, eye_item, look_point in path["legs"]:
        steps += runs
        time += sum(count * step for count, step in runs)
        eye_item.time = time
        eye.append(eye_item)
        look.append(Waypoint(time, look_point))
    return dict(path, steps=steps, eye=eye, look=look)


def design(path):
    if "legs" in path:
        path = from_legs(path)
    times = key_times(path["steps"])
    eye_points, eye_tangents = sample(Curve(resolve_passes(path["eye"])), times, TANGENT_RATIO)
    look_points, look_tangents = sample(Curve(path["look"]), times, TANGENT_RATIO)
    keys = list(zip(times, eye_points, eye_tangents, look_points, look_tangents))
    unread = None
    if path.get("unread_step"):
        # One more key after the last line feed: written like the others, never read.
        t, p, v, l, c = keys[-1]
        unread = (t + path["unread_step"], add(p, v), v, add(l, c), c)
    return path_text(keys, unread, path.get("empty_last_line", False))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/camera"
    for path in PATHS:
        with open(os.path.join(folder, path["file"]), "w", newline="") as out:
            out.write(design(path))


if __name__ == "__main__":
    main()
