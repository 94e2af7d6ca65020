"""Timing helpers for flights given as a route rather than as timed waypoints."""

import math

from camera_spline import length, resolve_passes, sub


def cruise(route, start, end, key_step, pace=None):
    """Times the route's waypoints for an even speed from start to end. pace maps a
    waypoint's index to a speed factor for the legs beside it (below 1 is slower).
    Waypoints that hold an axis (the extremes of the path) move to the nearest key
    time, so that the extreme is a key."""
    pace = pace or {}
    for item in route:
        item.time = 0.0
    points = [w.point for w in resolve_passes(route)]
    costs = []
    for i, (a, b) in enumerate(zip(points, points[1:])):
        factor = min(pace.get(i, 1.0), pace.get(i + 1, 1.0))
        costs.append(length(sub(b, a)) / factor)
    total, elapsed = sum(costs), 0.0
    times = [start]
    for cost in costs:
        elapsed += cost
        times.append(start + (end - start) * elapsed / total)
    for item, time in zip(route, times):
        item.time = round(time / key_step) * key_step if item.hold else time
    return route


def unit(v):
    n = length(v)
    return tuple(c / n for c in v)


def pause_points(planet, before, after, distance, side, chord):
    """A slow straight drift past a planet, parallel to the line from before to
    after, distance from its centre on the given side: the drift's two ends."""
    u = unit(sub(after, before))
    across = (u[2], 0.0, -u[0])
    middle = tuple(p + side * distance * a for p, a in zip(planet, across))
    start = tuple(m - chord / 2 * c for m, c in zip(middle, u))
    end = tuple(m + chord / 2 * c for m, c in zip(middle, u))
    return start, end, u


def shared_steps(lengths, steps):
    """steps shared out over legs of these lengths, in proportion, at least one each."""
    total = sum(lengths)
    shares = [max(1.0, steps * l / total) for l in lengths]
    counts = [int(s) for s in shares]
    by_remainder = sorted(range(len(lengths)), key=lambda i: counts[i] - shares[i])
    for i in by_remainder[: steps - sum(counts)]:
        counts[i] += 1
    return counts


SUN = (160.0, 0.0, 1140.0)


def sunward(planet):
    """The unit direction from a planet to the Sun, in the plane."""
    return unit((SUN[0] - planet[0], 0.0, SUN[2] - planet[2]))


def around(planet, distance, angle, y=0.0):
    """The point distance from the planet's centre, angle degrees from its
    direction to the Sun (positive turns towards +x): below 90 the eye sees
    the lit side."""
    s, a = sunward(planet), math.radians(angle)
    d = (s[0] * math.cos(a) + s[2] * math.sin(a), 0.0, -s[0] * math.sin(a) + s[2] * math.cos(a))
    return (planet[0] + distance * d[0], y, planet[2] + distance * d[2])


def circling(planet, angle, speed, sense=1):
    """Velocity of speed along the circle round the planet at that angle, angle
    growing (sense 1) or falling (sense -1)."""
    s, a = sunward(planet), math.radians(angle)
    d = (-s[0] * math.sin(a) + s[2] * math.cos(a), 0.0, -s[0] * math.cos(a) - s[2] * math.sin(a))
    return tuple(sense * speed * c for c in d)
