"""The flights: where the eye is when, and what the camera looks at (the quick tour, the
race, the cruise and the hops in quick_travel.py, space_race.py, fly_and_fly.py and
planet_jumping.py).

Bodies (x, z): Pluto (400, 50), Neptune (580, 150), Uranus (500, 300), Saturn (400, 470),
Jupiter (220, 600), Mars (150, 700), Earth (160, 850), Venus (160, 900), Mercury (170, 950),
Sun (160, 1140). A planet's facts are typed while the eye is within 8 of its radii; a
planet is large on screen (2 degrees) within about 57 of its radii, so the eye comes
in slowly to the small ones and the view rests on each planet while it approaches.
"""

from camera_aim import Aim as A
from camera_spline import Waypoint as W
from camera_spline import length, sub
from quick_travel import QUICK_TRAVEL
from space_race import SPACE_RACE
from fly_and_fly import FLY_AND_FLY
from planet_jumping import PLANET_JUMPING
from flight_plans import flank_drift, shared_steps


SUN = (160, 0, 1140)
PLUTO, NEPTUNE, URANUS, SATURN = (400, 0, 50), (580, 0, 150), (500, 0, 300), (400, 0, 470)
JUPITER, MARS, EARTH, VENUS, MERCURY = (220, 0, 600), (150, 0, 700), (160, 0, 850), (160, 0, 900), (170, 0, 950)

# A slow contemplative drift from Mercury out to Pluto and back through the middle:
# at every world the camera all but stops and drifts past its lit flank for 20 s
# (40 s at the giants), so that it is seen as a ball, then eases away to the next.
# Where the time step changes the camera is at its slowest, so the speed is the same
# on both sides of the key.
DRIFT_SPEED = 0.15  # units per second at the ends of a pause
STOPS = [  # planet, passing distance (on the lit flank), pause seconds, drift length, pace of the leg to it
    (MERCURY, 2, 20, 2, 1.0),
    (VENUS, 5, 20, 6, 1.0),
    (EARTH, 5, 20, 6, 1.0),
    (MARS, 2.8, 20, 4, 1.0),
    (JUPITER, 57, 40, 24, 1.0),
    (SATURN, 48, 40, 20, 1.0),
    (URANUS, 20, 20, 8, 1.0),
    (NEPTUNE, 14, 20, 8, 1.0),
    (PLUTO, 1.1, 20, 1.4, 1.0),
]
ROUTE_AFTER = {  # transit waypoints after a stop, before the next one
    EARTH: [W(None, (143.272, 0, 745), hold="x")],
}
PAUSE_ENDS = {  # drifts placed by hand: Neptune's begins at the path's easternmost key
    NEPTUNE: ((592.968, 0, 168), (585.7, 0, 169.2)),
}


def slow_across():
    start = W(0, (184, 0, 982.7), velocity=(0, 0, 0))
    finish = [W(None, (385, 0, 47.488), hold="z"), W(None, (330, 0, 300)), W(None, (310, 0, 480)),
              W(None, (330, 0, 650)), W(None, (260, 0, 850)), W(None, (250, 0, 980)),
              W(None, (205, 0, 1038.096), hold="z"), W(None, (209.36, 0, 1011.576))]
    centres = [stop[0] for stop in STOPS]
    legs, transit, lengths = [], [], []
    previous = start.point
    for k, (planet, distance, seconds, chord, _) in enumerate(STOPS):
        before = centres[k - 1] if k else start.point
        after = centres[k + 1] if k + 1 < len(STOPS) else finish[0].point
        first, last, u = flank_drift(planet, before, after, distance, chord)
        if planet in PAUSE_ENDS:
            first, last = PAUSE_ENDS[planet]
            u = tuple(c / length(sub(last, first)) for c in sub(last, first))
        slow = tuple(DRIFT_SPEED * c for c in u)
        route = ROUTE_AFTER.get(centres[k - 1], []) if k else []
        points = [w.point for w in route] + [first]
        lengths.append(sum(length(sub(b, a)) for a, b in zip([previous] + points, points)))
        transit.append((route, W(None, first, velocity=slow)))
        legs.append(([(1, seconds)], W(None, last, velocity=slow)))
        previous = last
    points = [w.point for w in finish]
    lengths.append(sum(length(sub(b, a)) for a, b in zip([previous] + points, points)))
    # 166 steps of 4 s in transit, and the leg from Jupiter to Saturn in 11 of 6 s.
    counts = shared_steps(lengths[:5] + lengths[6:], 166)
    counts = counts[:5] + [11] + counts[5:]
    out, previous = [], start.point
    for k, ((route, arrival), pause) in enumerate(zip(transit, legs)):
        step = 6 if k == 5 else 4
        out += split_leg(previous, route + [arrival], counts[k], step)
        out.append(pause)
        previous = pause[1].point
    out += split_leg(previous, finish, counts[-1], 4)
    return start, out


def split_leg(previous, waypoints, steps, step):
    """Shares a leg's steps out over its waypoints by distance (each gets at least one)."""
    points = [previous] + [w.point for w in waypoints]
    lengths = [length(sub(b, a)) for a, b in zip(points, points[1:])]
    counts = shared_steps(lengths, steps)
    return [([(n, step)], w) for n, w in zip(counts, waypoints)]


SLOW_START, SLOW_LEGS = slow_across()

SLOW_ACROSS = {
    "file": "slow_across.cam",
    "start": SLOW_START,
    "legs": SLOW_LEGS,
    "aim": [
        A(0, MERCURY),
        A(30, MERCURY),
        A(42, VENUS, turn=10),
        A(66, VENUS),
        A(78, EARTH, turn=10),
        A(102, EARTH),
        A(116, MARS, turn=12),
        A(170, MARS),
        A(185, JUPITER, turn=12),
        A(250, JUPITER),
        A(268, SATURN, turn=14),
        A(356, SATURN),
        A(372, URANUS, turn=14),
        A(432, URANUS),
        A(448, NEPTUNE, turn=14),
        A(526, NEPTUNE),
        A(542, SATURN, turn=12),
        A(560, SATURN),
        A(574, PLUTO, turn=10),
        A(600, PLUTO),
        A(614, SATURN, turn=12),
        A(740, SATURN),
        A(760, JUPITER, turn=14),
        A(850, JUPITER),
        A(870, SUN, turn=14),
        A(895, SUN),
        A(915, MERCURY, turn=14),
        A(935, MERCURY),
        A(950, JUPITER, turn=12),
    ],
    "look_points": {0: (173.96, 0, 958.96), -1: (208.24, 0, 964.024)},
}

PATHS = [QUICK_TRAVEL, SLOW_ACROSS, SPACE_RACE, FLY_AND_FLY, PLANET_JUMPING]
