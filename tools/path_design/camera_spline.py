"""Time-parametrised smooth curves through waypoints and their sampling into camera keys."""

import math


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def length(a):
    return math.sqrt(sum(x * x for x in a))


def hermite(p0, v0, p1, v1, s):
    """The cubic Hermite segment from p0 to p1 with end slopes v0 and v1 (per unit of
    s), at parameter s from 0 to 1: its point and its slope in s."""
    h00, h10, h01, h11 = 2 * s**3 - 3 * s**2 + 1, s**3 - 2 * s**2 + s, -2 * s**3 + 3 * s**2, s**3 - s**2
    d00, d10, d01, d11 = 6 * s**2 - 6 * s, 3 * s**2 - 4 * s + 1, -6 * s**2 + 6 * s, 3 * s**2 - 2 * s
    corners = list(zip(p0, v0, p1, v1))
    return (tuple(h00 * p + h10 * m + h01 * q + h11 * n for p, m, q, n in corners),
            tuple(d00 * p + d10 * m + d01 * q + d11 * n for p, m, q, n in corners))


class Waypoint:
    """A point the curve passes at a time; velocity (units per second) is optional.

    hold names axes whose velocity is zero there, so the point is an extreme on them.
    tangent fixes the key tangent outright when the waypoint falls on a key.
    """

    def __init__(self, time, point, velocity=None, hold="", tangent=None):
        self.time = None if time is None else float(time)
        self.point = tuple(float(v) for v in point)
        self.velocity = velocity
        self.hold = hold
        self.tangent = tangent


class Curve:
    """Piecewise cubic Hermite in time with Catmull-Rom velocities (non-uniform)."""

    def __init__(self, waypoints):
        self.waypoints = waypoints
        for a, b in zip(waypoints, waypoints[1:]):
            if b.time <= a.time:
                raise ValueError("waypoint times must increase (at %g)" % b.time)
        self.velocities = [self._velocity(i) for i in range(len(waypoints))]

    def _velocity(self, i):
        w = self.waypoints
        if w[i].velocity is not None:
            v = tuple(float(c) for c in w[i].velocity)
        elif i == 0:
            v = scale(sub(w[1].point, w[0].point), 1 / (w[1].time - w[0].time))
        elif i == len(w) - 1:
            v = scale(sub(w[i].point, w[i - 1].point), 1 / (w[i].time - w[i - 1].time))
        else:
            before, after = w[i].time - w[i - 1].time, w[i + 1].time - w[i].time
            slope_in = scale(sub(w[i].point, w[i - 1].point), 1 / before)
            slope_out = scale(sub(w[i + 1].point, w[i].point), 1 / after)
            v = scale(add(scale(slope_in, after), scale(slope_out, before)), 1 / (before + after))
        return tuple(0.0 if "xyz"[k] in w[i].hold else v[k] for k in range(3))

    def _segment(self, t):
        w = self.waypoints
        if t < w[0].time or t > w[-1].time:
            raise ValueError("time %g outside the waypoints" % t)
        for i in range(len(w) - 1):
            if t <= w[i + 1].time:
                return i
        return len(w) - 2

    def at(self, t):
        """Position and velocity at time t."""
        i = self._segment(t)
        a, b = self.waypoints[i], self.waypoints[i + 1]
        h = b.time - a.time
        s = (t - a.time) / h
        va, vb = scale(self.velocities[i], h), scale(self.velocities[i + 1], h)
        point, slope = hermite(a.point, va, b.point, vb, s)
        velocity = tuple(c / h for c in slope)
        if s == 0:
            point = a.point
        elif s == 1:
            point = b.point
        return point, velocity

    def fixed_tangent(self, t):
        for w in self.waypoints:
            if w.time == t and w.tangent is not None:
                return tuple(float(c) for c in w.tangent)
        return None
