"""Helpers of the flights placed round each planet's direction to the Sun: drifts past
a planet and points and velocities round it measured from that direction."""

import math

from camera_spline import length, sub


def unit(v):
    n = length(v)
    return tuple(c / n for c in v)


def pause_points(planet, before, after, distance, chord):
    """A slow straight drift past a planet on its sunny side, distance from its centre
    towards the Sun, square to the Sun's direction and heading the way from before to
    after: the drift's two ends and its direction."""
    s = sunward(planet)
    u = (s[2], 0.0, -s[0])
    if sum(a * b for a, b in zip(u, sub(after, before))) < 0:
        u = tuple(-c for c in u)
    middle = around(planet, distance, 0)
    start = tuple(m - chord / 2 * c for m, c in zip(middle, u))
    end = tuple(m + chord / 2 * c for m, c in zip(middle, u))
    return start, end, u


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
