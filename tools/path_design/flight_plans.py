"""Timing helpers for flights given as a route rather than as timed waypoints."""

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
