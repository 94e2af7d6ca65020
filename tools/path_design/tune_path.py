"""Tunes one camera path against the path checker's figures.

Usage: tune_path.py [--quick] [--keep-last-segment] [--tries] <path_checker> <resource id>
                    <cam file> <seconds, or with --tries tries> <seed> [<out file>]
--quick measures at three camera speeds instead of six (about three times as many tries;
check the result with the path checker itself). --keep-last-segment leaves the last
two keys as they are, for a flight whose end turns to a view of its own.

Starts from the keys in the file. Each step moves the eye or the look-at point of
one key, or of a few neighbouring keys together, by a random amount in the plane
of the planets, and keeps the move when the checker's shortfall does not grow.
The shortfall adds every broken rule, how far each figure lies from its limit
(with a small margin inside it), the same per visit, and a little roughness of
the view. The tangents follow the points by the designer's rule, the first and
last keys stay as they are, and so do the keys that hold the camera's extremes
on each axis. The best path found is written to the out file (default: the cam
file) whenever it improves, so the run can be stopped at any time.
"""

import bisect
import math
import os
import random
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True

from camera_spline import hermite, length, scale, sub
from design_paths import tangent_steps
from flight_plans import RADIUS
from path_text import path_text

KEY = re.compile(r"pt=\d+ tim=(\S+) px=(\S+) py=(\S+) pz=(\S+) vx=(\S+) vy=(\S+) vz=(\S+) "
                 r"lx=(\S+) ly=(\S+) lz=(\S+) cx=(\S+) cy=(\S+) cz=(\S+) ")

# Figures, each aimed at a little inside its limit, and the weight of a shortfall.
MARGINS = {"lit": 0.05, "whole": 0.05, "flare": 0.02, "clash": 0.01, "cut": 0.03, "still": 0.5,
           "panel": 0.05, "disc": 0.005, "disc2m": 0.005, "namecut": 0.003, "phase": 0.02,
           "typing": 0}
# The limits of the figures each visit is measured by, as the checker holds them, and
# the points a little inside them that a visit is aimed at.
VISIT_LIMITS = {"lit": 0.6, "whole": 0.5, "phase": 0.6, "namecut": 0.02}
VISIT_AIMS = {h: limit - MARGINS[h] if h == "namecut" else limit + MARGINS[h]
              for h, limit in VISIT_LIMITS.items()}
WEIGHTS = {"disc": 20, "disc2m": 20, "typing": 20, "still": 1}
CREDIT_WEIGHT = 1  # the smooth disc credit: a pull towards larger discs, below the shares
BROKEN_RULE = 100
COVERAGE = re.compile(r"in view for only (\S+) % of the flight")
COVERAGE_LIMIT, COVERAGE_WEIGHT = 90, 2
VISIT_WEIGHTS = {"lit": 2, "whole": 2, "phase": 3, "namecut": 6}
ROUGHNESS_WEIGHT = 0.3
TURN_AIM, ACCELERATION_AIM = 38, 14
ANNEALING = 0.05  # the worsening kept with odds 1/e at the start, none after four fifths of the run


def read_keys(text):
    """The key lines read as the loader reads them, and the text after the last line feed."""
    body, _, trailing = text.rpartition("\n")
    keys = []
    for line in body.split("\n"):
        match = KEY.match(line)
        if match:
            v = [float(g) for g in match.groups()]
            keys.append((v[0], v[1:4], v[4:7], v[7:10], v[10:13]))
    return keys, trailing, body.endswith("\r\n\r")


def tangent_changes(shifts, times, steps):
    """The tangents' share of a move of the points: central differences of the
    shifts, as velocities, times each key's harmonic step (the designer's rule)."""
    changes = []
    for k in range(len(shifts)):
        a, b = max(0, k - 1), min(len(shifts) - 1, k + 1)
        changes.append(scale(sub(shifts[b], shifts[a]), steps[k] / (times[b] - times[a])))
    return changes


class Path:
    def __init__(self, text):
        keys, self.trailing, self.empty_last_line = read_keys(text)
        self.times = [k[0] for k in keys]
        self.steps = tangent_steps(self.times)
        self.eyes, self.eye_tangents = [k[1] for k in keys], [k[2] for k in keys]
        self.looks, self.look_tangents = [k[3] for k in keys], [k[4] for k in keys]
        self.frozen = self._extremes()

    def _extremes(self):
        """(key, axis) pairs that hold the camera's extremes, and the bounds."""
        frozen = set()
        self.bounds = {}
        for axis in (0, 2):
            values = [e[axis] for e in self.eyes]
            low, high = min(values), max(values)
            self.bounds[axis] = (low, high)
            frozen.add((values.index(low), axis))
            frozen.add((values.index(high), axis))
        return frozen

    def allowed_eye(self, k, axis, value):
        """Where key k's eye may go on an axis: nowhere if it holds an extreme, else
        within the extremes."""
        if (k, axis) in self.frozen:
            return self.eyes[k][axis]
        low, high = self.bounds[axis]
        return min(high, max(low, value))

    def text(self):
        keys = list(zip(self.times, self.eyes, self.eye_tangents, self.looks, self.look_tangents))
        text = path_text(keys, None, self.empty_last_line)
        return text + self.trailing

    def copy(self):
        other = Path.__new__(Path)
        other.__dict__ = dict(self.__dict__)
        for name in ("eyes", "eye_tangents", "looks", "look_tangents"):
            setattr(other, name, [list(v) for v in getattr(self, name)])
        return other

    def shift(self, eye, shifts):
        """Moves the eye or look-at points by the shifts, their tangents with them."""
        points, tangents = (self.eyes, self.eye_tangents) if eye else (self.looks, self.look_tangents)
        for k, change in enumerate(tangent_changes(shifts, self.times, self.steps)):
            points[k] = [p + d for p, d in zip(points[k], shifts[k])]
            tangents[k] = [t + d for t, d in zip(tangents[k], change)]

    def at(self, points, tangents, t):
        """The point of a keyed curve at path time t, and its velocity per second."""
        k = max(0, min(len(self.times) - 2, bisect.bisect_right(self.times, t) - 1))
        duration = self.times[k + 1] - self.times[k]
        point, slope = hermite(points[k], tangents[k], points[k + 1], tangents[k + 1],
                               (t - self.times[k]) / duration)
        return list(point), scale(slope, 1 / duration)

    def warp(self, first, last, amount):
        """Plays the flight between keys first and last faster in one part and
        slower in the other: key k shows what the flight showed at time
        t + amount * sin^2(pi (t - t_first) / (t_last - t_first))."""
        start, span = self.times[first], self.times[last] - self.times[first]
        amount = max(-0.9, min(0.9, amount * math.pi / span)) * span / math.pi  # stays monotonic
        old = self.copy()
        for k in range(first + 1, last):
            phase = math.pi * (self.times[k] - start) / span
            shown = self.times[k] + amount * math.sin(phase) ** 2
            rate = 1 + amount * math.pi / span * math.sin(2 * phase)
            for points, tangents, old_points, old_tangents in (
                    (self.eyes, self.eye_tangents, old.eyes, old.eye_tangents),
                    (self.looks, self.look_tangents, old.looks, old.look_tangents)):
                point, velocity = old.at(old_points, old_tangents, shown)
                points[k], tangents[k] = point, scale(velocity, rate * self.steps[k])
            for axis in (0, 2):
                self.eyes[k][axis] = old.allowed_eye(k, axis, self.eyes[k][axis])

    def roughness(self):
        """How much the view direction bends from key to key beyond a steady turn."""
        views = []
        for e, l in zip(self.eyes, self.looks):
            d = sub(l, e)
            views.append(scale(d, 1 / max(1e-6, length(d))))
        bends = [length(sub(sub(c, b), sub(b, a))) ** 2 for a, b, c in zip(views, views[1:], views[2:])]
        return sum(bends) / max(1, len(bends))


def measure(checker, resource, text, scratch, mode="--figures"):
    with open(scratch, "w", newline="") as out:
        out.write(text)
    lines = subprocess.run([checker, mode, str(resource), scratch], capture_output=True,
                           text=True).stdout.splitlines()
    return lines


def shortfall(lines, roughness):
    total = ROUGHNESS_WEIGHT * roughness
    for line in lines:
        word, _, rest = line.partition(" ")
        if word == "failure":
            total += BROKEN_RULE
            coverage = COVERAGE.search(rest)
            if coverage:  # how far short, so that a climb can close it
                total += COVERAGE_WEIGHT * (COVERAGE_LIMIT - float(coverage.group(1)))
        elif word == "figure":
            heading, value, limit, at_least = rest.split()
            value, limit = float(value), float(limit)
            margin = MARGINS.get(heading, 0)
            short = limit + margin - value if at_least == "1" else value - (limit - margin)
            total += WEIGHTS.get(heading, 5) * max(0.0, short)
        elif word == "visit":
            _, _, lit, whole, phase, name_cut, credit = (float(v) for v in rest.split())
            total += VISIT_WEIGHTS["lit"] * max(0.0, VISIT_AIMS["lit"] - lit)
            total += VISIT_WEIGHTS["whole"] * max(0.0, VISIT_AIMS["whole"] - whole)
            total += VISIT_WEIGHTS["phase"] * (max(0.0, VISIT_AIMS["phase"] - phase) + 0.3 * (1 - credit))
            total += VISIT_WEIGHTS["namecut"] * max(0.0, name_cut - VISIT_AIMS["namecut"])
        elif word == "credit":
            total += sum(CREDIT_WEIGHT * (1 - float(v)) for v in rest.split())
        elif word == "motion":
            turn, _, acceleration = (float(v) for v in rest.split())
            total += max(0.0, turn - TURN_AIM) / 5 + max(0.0, acceleration - ACCELERATION_AIM)
    return total


def nearest_gap(point, bodies):
    return min(max(1.0, math.dist(point, centre) - radius) for centre, radius in bodies)


BODIES = list(RADIUS.items())  # (centre, radius) of the Sun and the planets


def moved(path, rng, spread, kept_at_end):
    """A copy of the path with one random move applied, the last kept_at_end keys left
    as they are."""
    new = path.copy()
    count = len(new.times)
    end = count - kept_at_end
    centre = rng.randrange(1, end)
    width = rng.choice((0, 0, 1, 2, 3, 5, 8))
    what = rng.choice(("eye", "look", "eye", "look", "both", "warp", "toward", "aim", "ends"))
    if what == "ends":
        # The first and last keys stay where they are, but the flight may leave
        # the one and reach the other faster or slower.
        tip = rng.choice((0, count - 1) if kept_at_end == 1 else (0,))
        new.eye_tangents[tip] = scale(new.eye_tangents[tip], math.exp(rng.gauss(0, spread)))
        return new
    if what in ("toward", "aim"):
        body = nearly_large_body(new.eyes[centre], rng)
        if body:
            head_for(new, centre, width, body, rng.uniform(0.2, 1), what == "toward", end)
        return new
    if what == "warp":
        first, last = max(0, centre - width - 1), min(end, centre + width + 1)
        new.warp(first, last, rng.gauss(0, spread * (new.times[last] - new.times[first])))
        return new
    base = new.eyes[centre]
    reach = math.dist(new.looks[centre], base) if what == "look" else nearest_gap(base, BODIES)
    dx, dz = (rng.gauss(0, spread * reach) for _ in range(2))
    if what == "both":
        # The camera carried sideways with its aim: the same view from a little aside.
        shifts = bump(new, centre, width, dx, dz, True, end)
        new.shift(True, shifts)
        new.shift(False, shifts)
        return new
    new.shift(what == "eye", bump(new, centre, width, dx, dz, what == "eye", end))
    return new


PASSING_RADII = 14  # a disc of 55 px, outside the 12-radius visit


def nearly_large_body(eye, rng):
    """A body within four times the distance at which its disc counts, at random."""
    near = [(centre, radius) for centre, radius in BODIES
            if PASSING_RADII * radius < math.dist(eye, centre) < 4 * 19.2 * radius]
    return rng.choice(near) if near else None


def head_for(new, centre, width, body, share, bend, end):
    """Turns the view towards the body (the look-at point kept at its distance
    from the eye) and, with bend, the eye towards a pass of it outside its
    visit: share 1 reaches both at the centre key."""
    position, radius = body
    eye = new.eyes[centre]
    if bend:
        away = scale(sub(eye, position), 1 / math.dist(eye, position))
        target = [p + PASSING_RADII * radius * a for p, a in zip(position, away)]
        shift = [share * (t - e) for t, e in zip(target, eye)]
        new.shift(True, bump(new, centre, width, shift[0], shift[2], True, end))
        eye = new.eyes[centre]
    look = new.looks[centre]
    reach = math.dist(look, eye)
    towards = scale(sub(position, eye), reach / math.dist(position, eye))
    aim = [e + t for e, t in zip(eye, towards)]
    turn = [share * (a - l) for a, l in zip(aim, look)]
    new.shift(False, bump(new, centre, width, turn[0], turn[2], False, end))


def bump(new, centre, width, dx, dz, eye, end):
    """Shifts that fall off linearly from the centre key over width keys each way,
    none from key end on; the eye's kept inside its bounds and off its frozen extremes."""
    count = len(new.times)
    points = new.eyes if eye else new.looks
    shifts = [[0.0, 0.0, 0.0] for _ in range(count)]
    for k in range(max(1, centre - width), min(end, centre + width + 1)):
        weight = 1 - abs(k - centre) / (width + 1)
        for axis, delta in ((0, dx), (2, dz)):
            value = points[k][axis] + weight * delta
            if eye:
                value = new.allowed_eye(k, axis, value)
            shifts[k][axis] = value - points[k][axis]
    return shifts


class Budget:
    """How far a run has got: through its seconds, or, counted in tries, through
    its tries (the same start, seed and tries give the same path anywhere)."""

    def __init__(self, amount, in_tries):
        self.amount, self.in_tries, self.start = amount, in_tries, time.time()

    def share(self, tries):
        spent = tries if self.in_tries else time.time() - self.start
        return spent / self.amount


def main():
    arguments = sys.argv[1:]
    mode = "--quick-figures" if "--quick" in arguments else "--figures"
    kept_at_end = 2 if "--keep-last-segment" in arguments else 1
    in_tries = "--tries" in arguments
    arguments = [a for a in arguments if a not in ("--quick", "--keep-last-segment", "--tries")]
    checker, resource, cam = arguments[0], int(arguments[1]), arguments[2]
    budget, seed = Budget(float(arguments[3]), in_tries), int(arguments[4])
    out_file = arguments[5] if len(arguments) > 5 else cam
    rng = random.Random(seed)
    with open(cam, newline="") as f:
        best = Path(f.read())
    handle, scratch = tempfile.mkstemp(suffix=".cam")
    os.close(handle)
    best_score = shortfall(measure(checker, resource, best.text(), scratch, mode), best.roughness())
    print("start %.4f" % best_score, flush=True)
    current, current_score = best, best_score
    spread, tries, kept = 0.05, 0, 0
    while budget.share(tries) < 1:
        candidate = moved(current, rng, spread, kept_at_end)
        score = shortfall(measure(checker, resource, candidate.text(), scratch, mode), candidate.roughness())
        tries += 1
        # Annealed: early on a slightly worse path may be kept, to leave a local best.
        temperature = ANNEALING * max(0.0, 1 - budget.share(tries) / 0.8)
        if score <= current_score or rng.random() < math.exp(-(score - current_score) / max(1e-9, temperature)):
            current, current_score, kept = candidate, score, kept + 1
            spread = min(0.3, spread * 1.1)
            if score < best_score:
                best, best_score = candidate, score
                with open(out_file, "w", newline="") as out:
                    out.write(best.text())
        else:
            spread = max(0.01, spread * 0.98)
        if tries % 200 == 0:
            print("%d tries, %d kept, shortfall %.4f, spread %.3f" % (tries, kept, best_score, spread),
                  flush=True)
    os.unlink(scratch)
    with open(out_file, "w", newline="") as out:
        out.write(best.text())
    print("end %.4f after %d tries" % (best_score, tries), flush=True)


if __name__ == "__main__":
    main()
