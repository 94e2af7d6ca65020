"""Where the camera looks: a timed list of aims, blended smoothly and turned no faster
than a limit, as look-at points in the plane of the planets."""

import math

from camera_spline import add, length, scale, sub

SAMPLE_RATE = 20  # direction samples per second; key times fall on samples
TURN_LIMIT = math.radians(25)  # per second, well inside what the checker allows
SMOOTHING = 2.0  # seconds either side of a sample in the moving average
# A flight may turn faster and smooth less (its "turn_limit" in degrees per second and
# "smoothing" in seconds) so that the view keeps up with a planet passed close by.
NEAREST, FARTHEST = 60.0, 60.0  # range of the look-at point's distance from the eye
LOOK_DISTANCE = 200.0  # of a tracking look-at point: far, so the eye's own motion between keys bends the view little


class Aim:
    """Look at target by time; the turn from the aim before takes turn seconds."""

    def __init__(self, time, target, turn=6.0):
        self.time = float(time)
        self.target = tuple(float(v) for v in target)
        self.turn = float(turn)


def unit(v):
    n = length(v)
    return scale(v, 1 / n) if n > 0 else v


def smoothstep(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def wanted_point(aims, t):
    """The blend of the two aims around t."""
    if t <= aims[0].time:
        return aims[0].target
    for before, after in zip(aims, aims[1:]):
        if t <= after.time:
            w = smoothstep((t - (after.time - after.turn)) / after.turn)
            return add(scale(before.target, 1 - w), scale(after.target, w))
    return aims[-1].target


def moving_average(directions, half_width):
    out = []
    for n in range(len(directions)):
        window = directions[max(0, n - half_width): n + half_width + 1]
        out.append(unit(tuple(sum(d[k] for d in window) for k in range(3))))
    return out


def turn_towards(current, wanted, largest):
    """current turned towards wanted by at most largest radians, along the great
    circle (a blend of the two would stall when they point nearly opposite ways)."""
    c = max(-1.0, min(1.0, sum(a * b for a, b in zip(current, wanted))))
    angle = math.acos(c)
    if angle <= largest:
        return wanted
    across = sub(wanted, scale(current, c))
    if length(across) < 1e-9:  # opposite: turn about the vertical
        across = (current[2], 0.0, -current[0])
    across = unit(across)
    return unit(add(scale(current, math.cos(largest)), scale(across, math.sin(largest))))


def rate_limited(directions, largest_step):
    out = [directions[0]]
    for d in directions[1:]:
        out.append(turn_towards(out[-1], d, largest_step))
    return out


def look_at_points(aims, eye_at, sample_times, turn_limit=TURN_LIMIT, smoothing=SMOOTHING):
    """Look-at points along the gently turned view, as far from the eye as the aimed
    point (within NEAREST and FARTHEST), in the plane y = 0. A far look-at point
    moves slowly, which the keys' cubic segments follow closely."""
    half_width = int(smoothing * SAMPLE_RATE)
    eyes = [eye_at(t) for t in sample_times]
    aimed = [sub(wanted_point(aims, t), eye) for t, eye in zip(sample_times, eyes)]
    smooth = moving_average([unit(a) for a in aimed], half_width)
    directions = moving_average(rate_limited(smooth, turn_limit / SAMPLE_RATE), half_width)
    distances = [min(FARTHEST, max(NEAREST, length(a))) for a in aimed]
    distances = [sum(window) / len(window) for window in
                 (distances[max(0, n - half_width): n + half_width + 1] for n in range(len(distances)))]
    points = []
    for eye, d, r in zip(eyes, directions, distances):
        flat = unit((d[0], 0.0, d[2]))
        p = add(eye, scale(flat, r))
        points.append((p[0], 0.0, p[2]))
    return points


def blend_around(aims, t):
    """The two aims around t and the weight of the second, growing evenly: the keys'
    cubic segments ease the turn in and out themselves."""
    if t <= aims[0].time:
        return aims[0], aims[0], 0.0
    for before, after in zip(aims, aims[1:]):
        if t <= after.time:
            return before, after, min(1.0, max(0.0, (t - (after.time - after.turn)) / after.turn))
    return aims[-1], aims[-1], 0.0


def slerp(a, b, w):
    c = max(-1.0, min(1.0, sum(x * y for x, y in zip(a, b))))
    angle = math.acos(c)
    if angle < 1e-6:
        return a
    across = sub(b, scale(a, c))
    if length(across) < 1e-9:  # opposite: turn about the vertical
        across = (a[2], 0.0, -a[0])
    across = unit(across)
    return add(scale(a, math.cos(w * angle)), scale(across, math.sin(w * angle)))


def tracking_points(aims, eye_at, sample_times):
    """Look-at points straight towards the aimed bodies, so that a body held in view
    stays where the view put it however the eye moves; between two aims the view turns
    from one to the other along the great circle. The points keep one distance from
    the eye, so the keys' cubic segments turn the view evenly between them."""
    points = []
    for t in sample_times:
        eye = eye_at(t)
        before, after, w = blend_around(aims, t)
        to_before, to_after = sub(before.target, eye), sub(after.target, eye)
        d = slerp(unit(to_before), unit(to_after), w)
        flat = unit((d[0], 0.0, d[2]))
        p = add(eye, scale(flat, LOOK_DISTANCE))
        points.append((p[0], 0.0, p[2]))
    return points
