"""Helpers for placing waypoints and aims: the bodies, points round a planet measured
from the way towards the scene's light, a pass through a planet's visit, steps shared
out over legs, and aims that follow whichever body shows the larger disc."""

import math

from camera_aim import Aim
from camera_spline import Waypoint, length, scale, sub

SUN = (160.0, 0.0, 1140.0)
PLUTO, NEPTUNE, URANUS, SATURN = (400.0, 0.0, 50.0), (580.0, 0.0, 150.0), (500.0, 0.0, 300.0), (400.0, 0.0, 470.0)
JUPITER, MARS, EARTH = (220.0, 0.0, 600.0), (150.0, 0.0, 700.0), (160.0, 0.0, 850.0)
VENUS, MERCURY = (160.0, 0.0, 900.0), (170.0, 0.0, 950.0)
RADIUS = {SUN: 10.0, PLUTO: 0.18, NEPTUNE: 3.88, URANUS: 4.01, SATURN: 9.45, JUPITER: 11.21,
          MARS: 0.53, EARTH: 1.0, VENUS: 0.95, MERCURY: 0.38}

# Light 0 travels along (0.3, 0.1, -0.9): every body is lit from this way, in the plane.
LIGHTWARD = (-0.3 / math.hypot(0.3, 0.9), 0.0, 0.9 / math.hypot(0.3, 0.9))


def unit(v):
    n = length(v)
    return tuple(c / n for c in v)


def direction(angle):
    """The unit direction angle degrees from the way towards the light (positive turns
    towards +x): from 30 to 80 degrees either way a planet is a lit ball with its
    terminator in view."""
    s, a = LIGHTWARD, math.radians(angle)
    return (s[0] * math.cos(a) + s[2] * math.sin(a), 0.0, -s[0] * math.sin(a) + s[2] * math.cos(a))


def around(planet, distance, angle, height=0.0):
    """The point distance from the planet's centre in that direction, height above the plane."""
    d = direction(angle)
    return (planet[0] + distance * d[0], height, planet[2] + distance * d[2])


def visit(planet, time, arc, near=6.0, edge=13.0, approach=4.0, leave=4.0):
    """The eye's three waypoints through a planet's visit: in at edge radii at arc[0],
    nearest (near radii, at arc[1]) at time, out at edge radii at arc[2]. Keeping the
    arc within 30 to 80 degrees keeps the planet a ball; near 5 radii or more keeps
    its name, 2.25 radii above its centre, inside the screen."""
    r = RADIUS[planet]
    points = [around(planet, edge * r, arc[0]), around(planet, near * r, arc[1]),
              around(planet, edge * r, arc[2])]
    times = [time - approach, time, time + leave]
    # Velocities of the pass itself, so that the fast legs beside it do not bend it.
    velocities = [scale(sub(points[1], points[0]), 1 / approach),
                  scale(sub(points[2], points[0]), 1 / (approach + leave)),
                  scale(sub(points[2], points[1]), 1 / leave)]
    return [Waypoint(t, p, velocity=v) for t, p, v in zip(times, points, velocities)]


def pass_by(planet, time, angle, sense, near=7.0, spread=30.0, edge=12.0, approach=5.0,
            leave=5.0, height=0.0):
    """The eye's three waypoints of a pass that bends round a planet: nearest, near radii
    out at angle, at time, heading round the planet the way sense says (1: angle
    growing); in and out at edge radii, spread degrees before and after. Fast at the
    edges and slow in the middle, the pass spends most of its time at phase angles near
    the middle one: with angle 55 and sense either way, a lit ball. An eye height above
    the plane puts the planet below the middle of the view, its name above it."""
    r = RADIUS[planet]
    middle = around(planet, near * r, angle, height)
    ends = [around(planet, edge * r, angle - sense * spread, height),
            around(planet, edge * r, angle + sense * spread, height)]
    heading = direction(angle + 90 * sense)
    chord = sub(ends[1], ends[0])
    arc = length(chord)
    slow = 0.3 * arc / (approach + leave)
    fast = 1.2 * arc / (approach + leave)
    into, out = unit(sub(middle, ends[0])), unit(sub(ends[1], middle))
    return [Waypoint(time - approach, ends[0], velocity=scale(into, fast)),
            Waypoint(time, middle, velocity=scale(heading, slow)),
            Waypoint(time + leave, ends[1], velocity=scale(out, fast))]


def flank_drift(planet, before, after, distance, chord, angle=55.0):
    """A slow straight drift past a planet on its lit flank: square to the direction
    angle degrees round from the way towards the light (on the side and the way that
    best suit a flight from before to after), distance from its centre. Its two ends
    and its direction."""
    heading = unit(sub(after, before))
    best = None
    for side in (1, -1):
        for sense in (1, -1):
            u = direction(side * angle + 90 * sense)
            fit = sum(a * b for a, b in zip(u, heading))
            if best is None or fit > best[0]:
                best = (fit, side * angle, u)
    _, middle_angle, u = best
    middle = around(planet, distance, middle_angle)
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


def disc(eye, body):
    return RADIUS[body] / length(sub(body, eye))


TURN_RATE = math.radians(28)  # per second, well inside what the checker allows


def turn_seconds(eye, before, after):
    """An even turn between two aimed points at TURN_RATE, slower for a turn of more
    than 120 degrees, whose keys' cubic segments would otherwise swing the view past
    the rate in the middle."""
    a, b = unit(sub(before, eye)), unit(sub(after, eye))
    angle = math.acos(max(-1.0, min(1.0, sum(x * y for x, y in zip(a, b)))))
    return max(1.5, angle / TURN_RATE * max(1.0, angle / math.radians(120)))


SHOWN = 40 / 768  # a disc of 40 pixels radius on a 768-line screen, in radii per distance


def straddling(t, turn, key_step, earliest):
    """A turn that would lie within one key segment moved to straddle the nearest key
    (not before earliest): the keys' cubic segments follow a turn through a key far
    better than a whole turn between two keys."""
    if key_step is None or math.floor(t / key_step) != math.floor((t + turn) / key_step):
        return t
    return max(earliest, round((t + turn / 2) / key_step) * key_step - turn / 2)


def following(eye_at, windows, step=0.25, key_step=None):
    """Aims that look, within each window (start, end, bodies), at one of the bodies:
    the one held while its disc reads as a world (SHOWN), then whichever is larger, so
    the view looks back at the one the eye leaves and ahead at the next once it reads.
    The windows follow each other; each turn starts where the window or the switch
    does, moved to straddle a key of key_step seconds when it would fit between two."""
    aims, held = [], None
    for start, end, bodies in windows:
        current, t = None, max(start, aims[-1].time + step if aims else start)
        while t <= end + 1e-9:
            sizes = [disc(eye_at(t), b) for b in bodies]
            best = max(range(len(bodies)), key=lambda i: sizes[i])
            if current is not None and (best == current or sizes[current] >= SHOWN):
                t += step
                continue
            wanted = bodies[best]
            current = best
            if held is None:
                aims.append(Aim(t, wanted))
            else:
                turn = turn_seconds(eye_at(t), held, wanted)
                t = straddling(t, turn, key_step, aims[-1].time + step)
                aims.append(Aim(t, held))
                t += turn
                aims.append(Aim(t, wanted, turn=turn))
            held = wanted
            t += step
        if aims[-1].time < end:
            aims.append(Aim(end, held))
    return aims
