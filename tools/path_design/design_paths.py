"""Generates the five camera path texts from the flights in path_waypoints.py.

Usage: design_paths.py <output folder>. Deterministic: the same flights give the same bytes.

The eye follows a smooth curve in time through its waypoints; the view follows the
flight's aims, turned gently (camera_aim.py). Both are sampled at the key times. A
key's tangent serves the segments on both sides of it, so it is the velocity times
the harmonic mean of their durations: where the time step changes the velocity is
small by design (a pause), and the speed on either side of the key stays close.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches

from camera_aim import SAMPLE_RATE, SMOOTHING, TURN_LIMIT, look_at_points, tracking_points
from camera_spline import Curve, add, length, scale, sub
from path_text import path_text
from path_waypoints import PATHS

TANGENT_RATIO = 0.85  # mean tangent length over mean key spacing


def key_times(steps):
    times = [0.0]
    for count, step in steps:
        for _ in range(count):
            times.append(times[-1] + step)
    return times


def from_legs(path):
    """A path given as legs: each leg is (runs of key steps, eye item), the eye item
    being reached at the end of the leg."""
    steps, eye, time = [], [path["start"]], 0.0
    for runs, eye_item in path["legs"]:
        steps += runs
        time += sum(count * step for count, step in runs)
        eye_item.time = time
        eye.append(eye_item)
    return dict(path, steps=steps, eye=eye)


def tangent_steps(times):
    """For every key, the harmonic mean of the durations of the segments beside it."""
    steps = []
    for k in range(len(times)):
        beside = [times[j + 1] - times[j] for j in (k - 1, k) if 0 <= j < len(times) - 1]
        steps.append(len(beside) / sum(1 / h for h in beside))
    return steps


def scaled_to_ratio(points, tangents, fixed):
    """Free tangents scaled so that the mean tangent is TANGENT_RATIO of the mean spacing."""
    spacing = sum(length(sub(b, a)) for a, b in zip(points, points[1:])) / (len(points) - 1)
    fixed_sum = sum(length(v) for v, f in zip(tangents, fixed) if f)
    free_sum = sum(length(v) for v, f in zip(tangents, fixed) if not f)
    factor = (TANGENT_RATIO * spacing * len(points) - fixed_sum) / free_sum if free_sum else 1
    return [v if f else scale(v, factor) for v, f in zip(tangents, fixed)]


def eye_keys(curve, times, steps):
    points, tangents, fixed = [], [], []
    for t, h in zip(times, steps):
        point, velocity = curve.at(t)
        tangent = curve.fixed_tangent(t)
        points.append(point)
        fixed.append(tangent is not None)
        tangents.append(tangent if tangent is not None else scale(velocity, h))
    return points, scaled_to_ratio(points, tangents, fixed)


def look_keys(path, curve, times, steps):
    """Look-at points and tangents from the aims, with the flight's fixed keys put in."""
    sample_times = [n / SAMPLE_RATE for n in range(int(round(times[-1] * SAMPLE_RATE)) + 1)]
    turn_limit = math.radians(path.get("turn_limit", math.degrees(TURN_LIMIT)))
    if path.get("tracking"):
        looks = tracking_points(path["aim"], lambda t: curve.at(t)[0], sample_times)
    else:
        looks = look_at_points(path["aim"], lambda t: curve.at(t)[0], sample_times, turn_limit,
                               path.get("smoothing", SMOOTHING))
    last = len(looks) - 1
    points, tangents, fixed = [], [], []
    for k, (t, h) in enumerate(zip(times, steps)):
        n = int(round(t * SAMPLE_RATE))
        before, after = looks[max(0, n - 1)], looks[min(last, n + 1)]
        velocity = scale(sub(after, before), SAMPLE_RATE / (min(last, n + 1) - max(0, n - 1)))
        point = path.get("look_points", {}).get(k - len(times) if k else 0, looks[n])
        tangent = path.get("look_tangents", {}).get(k - len(times) if k else 0)
        points.append(point)
        fixed.append(tangent is not None)
        tangents.append(tangent if tangent is not None else scale(velocity, h))
    return points, scaled_to_ratio(points, tangents, fixed)


def design(path):
    if "legs" in path:
        path = from_legs(path)
    times = key_times(path["steps"])
    steps = tangent_steps(times)
    curve = Curve(path["eye"])
    eye_points, eye_tangents = eye_keys(curve, times, steps)
    look_points, look_tangents = look_keys(path, curve, times, steps)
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
